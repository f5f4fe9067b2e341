#pragma once
// A pip shown outside a run (in a menu or as decoration): at start it waits, held still, showing its
// wait animation.
#include "flight/pip/FlightControlled.h"
#include "platform/SceneComponent.h"

class MenuCharacterStarter : public SceneComponent {
public:
    static void Describe(Type<MenuCharacterStarter>& type) { type.FIELD(flightControl).FIELD(id); }

    Ref<FlightControlled> flightControl;
    int id = 0;  // not used

private:
    void OnStart() override {
        if (flightControl) flightControl->SetFlightState(FlightControlled::Flight_States::wait);
    }
};
