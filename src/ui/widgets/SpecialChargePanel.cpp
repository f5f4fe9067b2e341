/*
 * Shows a charge on a slider and arms or disarms a button to match. AddSlider is the way in: it
 * disarms while the special runs, and otherwise picks EnableButton or EnableSlider by the amount.
 * buttonOn latches a full charge, so later amounts are ignored until EnableSlider or DisableButton
 * clears it.
 */
#include "ui/widgets/SpecialChargePanel.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/ISpecial.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"

void SpecialChargePanel::Describe(Type<SpecialChargePanel>& type) {
    type.FIELD(chargeSlider).FIELD(ReleaseButton).FIELD(buttonOn).FIELD(FX_added).FIELD(FX_buttonOn);
    type.ACTION(AddSlider)
        .ACTION(EnableButton)
        .ACTION(EnableSlider)
        .ACTION(DisableButton)
        .ACTION(DisableSlider);
}

void SpecialChargePanel::OnStart() { EnableSlider(); }

// A missing manager, character or special counts as not running, so the charge is still shown.
bool SpecialChargePanel::SpecialRunning() {
    GameManager* gm = GameManager::gameManager.Get();
    FlightControlled* pip = gm ? gm->localCharacter() : nullptr;
    return pip && pip->characterSpecial && pip->characterSpecial->IsOn();
}

void SpecialChargePanel::AddSlider(float amount) {
    if (SpecialRunning()) {
        DisableButton();
        DisableSlider();
        return;
    }
    if (buttonOn) return;
    if (chargeSlider) {
        // The amount is the whole charge, not an increment, so the sparks follow the rise: 0.40 to
        // 0.45 emits about 50. This must precede SetValue, which overwrites the old value.
        if (amount > chargeSlider->value && FX_added)
            FX_added->Emit(static_cast<int>((amount - chargeSlider->value) * 1000));
        chargeSlider->SetValue(std::clamp(amount, 0.01f, 0.99f));
    }
    // Tests the amount as given, since the slider's value is held at 0.99 at most and would never
    // reach 1.
    if (amount >= 1)
        EnableButton();
    else
        EnableSlider();
}

namespace {
void Emission(const Ref<ParticleSystem>& fx, bool on) {
    if (fx) fx->emissionEnabled = on;
}
}  // namespace

void SpecialChargePanel::EnableButton() {
    if (chargeSlider) chargeSlider->Object().SetActive(true);
    if (ReleaseButton) ReleaseButton->interactable = true;
    buttonOn = true;
    Emission(FX_buttonOn, true);
}

void SpecialChargePanel::EnableSlider() {
    if (chargeSlider) chargeSlider->Object().SetActive(true);
    if (ReleaseButton) ReleaseButton->interactable = false;
    buttonOn = false;
    Emission(FX_buttonOn, false);
}

void SpecialChargePanel::DisableButton() {
    if (ReleaseButton) {
        ReleaseButton->Object().SetActive(true);
        ReleaseButton->interactable = false;
    }
    buttonOn = false;
    Emission(FX_buttonOn, false);
}

void SpecialChargePanel::DisableSlider() {
    if (chargeSlider) chargeSlider->Object().SetActive(true);
}
