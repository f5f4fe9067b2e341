#pragma once
// On the intro's animated object: hands the animation's end event to the intro's control.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "quests/intro/IntroCinematicControl.h"

class IntroAnimationProgress : public SceneComponent {
public:
    static void Describe(Type<IntroAnimationProgress>& type) {
        type.FIELD(_introControl).ACTION(FinishedAnimation);
    }

    void FinishedAnimation() {
        if (IntroCinematicControl* control = _introControl.Get()) control->FinishAnimation();
    }

    Ref<IntroCinematicControl> _introControl;
};
