#pragma once
// The settings screen's reverse-controls switch: shown from and stored to the save, mirrored in the
// game-wide flag that the pip's input reads. The graphics-quality switch belongs to the camera.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Toggle;

class UI_Settings : public SceneComponent {
public:
    static void Describe(Type<UI_Settings>& type);

    /// The stored setting, when there is one, into the game-wide flag; the toggle shows the flag.
    void LoadReverseControls();
    /// The toggle's change: shown, set game-wide and stored.
    void ReverseControl(bool _on);

    Ref<Toggle> ReverseInputToggle;
    Ref<Toggle> HQ_Toggle;

private:
    void OnCreate() override;
    void OnStart() override;
};
