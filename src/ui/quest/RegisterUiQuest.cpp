/*
 * Registers the component types of the quest HUD, each under a string equal to its class name.
 */
#include "ui/quest/RegisterUiQuest.h"

#include "platform/SceneComponent.h"
#include "ui/quest/UI_PickupCounterBar.h"
#include "ui/quest/UI_TimeTrialPanel.h"
#include "ui/quest/WaypointMarker.h"

void RegisterUiQuest() {
    RegisterComponent<UI_PickupCounterBar>("UI_PickupCounterBar");
    RegisterComponent<UI_TimeTrialPanel>("UI_TimeTrialPanel");
    RegisterComponent<WaypointMarker>("WaypointMarker");
}
