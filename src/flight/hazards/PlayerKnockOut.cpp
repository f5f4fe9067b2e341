/*
 * Turns the first touch of a collider tagged "Player" into a state change on whichever pip Globals
 * reports as flown.
 */
#include "flight/hazards/PlayerKnockOut.h"

#include "core/game/Globals.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"

void PlayerKnockOut::OnContactBegin(const Contact2D& contact) {
    if (!contact.other || !contact.other->HasTag("Player")) return;
    if (FlightControlled* pip = Globals::FlownPip())
        pip->SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
}
