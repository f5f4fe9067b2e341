#pragma once
// Switches a level's toxic effects (its haze and drifting spores) on and off.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneObject.h"

class UI_LevelEffects : public SceneComponent {
public:
    static void Describe(Type<UI_LevelEffects>& type) { type.FIELD(_toxicEffects_1).ACTION(SetToxic); }

    void SetToxic(bool _true) {
        if (_toxicEffects_1) _toxicEffects_1->SetActive(_true);
    }

    Ref<SceneObject> _toxicEffects_1;
};
