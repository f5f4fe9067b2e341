/*
 * Starts the jetpack's particles on request; without a particle system nothing happens.
 */
#include "flight/pip/JetpackControl.h"

#include "platform/ParticleSystem.h"

void JetpackControl::Describe(Type<JetpackControl>& type) {
    type.FIELD(ps).FIELD(isOn).ACTION(TurnOn).ACTION(TurnOff);
}

void JetpackControl::TurnOn() {
    if (ps) ps->Play();
}
