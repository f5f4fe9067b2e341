#include "flight/pads/EnergyTrigger.h"

#include "core/game/Globals.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/PipTouch.h"

void EnergyTrigger::Switch(Collider2D& other) {
    if (!PipTouch::IsPlayer(other)) return;
    Globals* globals = Globals::GameGlobals.Get();
    if (FlightControlled* pip = globals ? globals->player.Get() : nullptr) pip->disableEnergy = !_switchOn;
}
