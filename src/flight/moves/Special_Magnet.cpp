/*
 * Passes each swipe to the PowerupMagnet on or below this object and keeps a second clock of its
 * own beside the magnet's. StartSpecial zeroes that clock, UpdateSpecial adds one physics step per
 * call, and EndSpecial switches the magnet off once MagnetDuration is reached. Both clocks get the
 * same length, but one counts physics steps and the other frames, so either may run out first.
 */
#include "flight/moves/Special_Magnet.h"

#include "flight/moves/PowerupMagnet.h"
#include "flight/pip/FlightControlled.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void Special_Magnet::Describe(Type<Special_Magnet>& type) {
    type.Base<ISpecial>();
    type.FIELD(isOn).FIELD(flightControlled).FIELD(MagnetDuration).FIELD(timeStart).FIELD(chargeTime);
    type.FIELD(magnet).FIELD(specialDescription).FIELD(fx_Particles).FIELD(takeForceControl);
    type.ACTION(UpdateSpecial).ACTION(EndSpecial);
}

void Special_Magnet::OnCreate() {
    if (fx_Particles) fx_Particles->emissionEnabled = false;
}

void Special_Magnet::OnStart() {
    if (!magnet) magnet = Object().GetComponentInChildren<PowerupMagnet>(true);
}

namespace {
void Animate(FlightControlled* pip, FlightAnimations::FlightAnimation clip) {
    if (pip && pip->flightAnimations) pip->flightAnimations->SetAnimation(clip, 0);
}
}  // namespace

void Special_Magnet::StartSpecial(FlightControlled& pip) {
    // No gate: every swipe starts the whole time over.
    flightControlled = &pip;
    // A swipe can come before OnStart has looked, so an empty reference is looked up again here.
    if (!magnet) magnet = Object().GetComponentInChildren<PowerupMagnet>(true);
    if (magnet) magnet->StartCustomMagnetTimer(MagnetDuration);
    timeStart = 0;
    Animate(&pip, FlightAnimations::FlightAnimation::special);
    isOn = true;
}

void Special_Magnet::UpdateSpecial() {
    // The step that brings timeStart up to MagnetDuration only counts; the call after it ends the
    // special.
    if (timeStart < MagnetDuration)
        timeStart += Time::fixedDeltaTime;
    else
        EndSpecial();
}

void Special_Magnet::EndSpecial() {
    if (magnet) magnet->DisableMagnet();
    Animate(flightControlled.Get(), FlightAnimations::FlightAnimation::fly);
    isOn = false;
}
