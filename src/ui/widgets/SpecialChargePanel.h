#pragma once
// The charge of the pip's special move: a bar that fills with sparks and, once full, arms the release
// button. While the move runs, the button takes no presses and new charge is ignored.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class ParticleSystem;
class Slider;

class SpecialChargePanel : public SceneComponent {
public:
    static void Describe(Type<SpecialChargePanel>& type);

    /// `amount` is the charge as a share; from 1 on the release button is armed.
    void AddSlider(float amount);
    void EnableButton();
    void EnableSlider();
    void DisableButton();
    void DisableSlider();

    Ref<Slider> chargeSlider;
    Ref<Button> ReleaseButton;
    bool buttonOn = false;  // fully charged, waiting for the release
    Ref<ParticleSystem> FX_added;
    Ref<ParticleSystem> FX_buttonOn;

private:
    void OnStart() override;
    static bool SpecialRunning();
};
