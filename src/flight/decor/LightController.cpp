/*
 * Switches the glow object and the isOn flag together; without a Glow the flag still follows the
 * last call.
 */
#include "flight/decor/LightController.h"

#include "platform/SceneObject.h"

void LightController::Describe(Type<LightController>& type) {
    type.FIELD(Glow).FIELD(isOn);
    type.ACTION(TurnOn).ACTION(TurnOff);
}

void LightController::TurnOn() {
    if (Glow) Glow->SetActive(true);
    isOn = true;
}

void LightController::TurnOff() {
    if (Glow) Glow->SetActive(false);
    isOn = false;
}
