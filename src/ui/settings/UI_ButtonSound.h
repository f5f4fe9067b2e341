#pragma once
// Plays a click sound from the effects catalogue whenever the button on its object is pressed.
#include "core/audio/SFXenums.h"
#include "platform/SceneComponent.h"

class UI_ButtonSound : public SceneComponent {
public:
    static void Describe(Type<UI_ButtonSound>& type);

    void PlaySound();

    SFXenums clickSound = SFXenums::UI_Neutral;

private:
    void OnCreate() override;
};
