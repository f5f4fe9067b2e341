/*
 * Turns the pip's flame, sputter, trail and smoke on and off, remembering the state of the flame,
 * sputter and smoke so that only a change reaches the particles. SetupFX has to run before the
 * flame can show, because SetJetpack drives the emission reference stored there. A change of
 * thrust in either direction also ends the sputter of the empty jetpack.
 */
#include "flight/pip/characterFX.h"

#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "platform/SceneObject.h"

void characterFX::Describe(Type<characterFX>& type) {
    type.FIELD(jetpackParticles).FIELD(jetpackParticles_TouchEffect).FIELD(jetpackEmpty).FIELD(trail);
    type.FIELD(darkSmokeParticles).FIELD(_pickupGraphic).FIELD(_isJetpackOn).FIELD(_isDarkSmokeOn);
    type.FIELD(_emptyJetpackOn);
    type.ACTION(SetJetpack).ACTION(EnableEmptyJetpack).ACTION(DisableEmptyJetpack).ACTION(SetDarkSmoke);
    type.ACTION(EnableJetpackCrashEffect);
}

void characterFX::OnCreate() {
    if (_pickupGraphic) _pickupGraphic->Object().SetActive(false);
}

void characterFX::SetupFX(FlightControlled& flightControlled) {
    _flightControl = &flightControlled;
    if (trail) {
        trail->sortingLayer = "Characters";
        trail->sortingOrder = -10;
        trail->SetEnabled(false);
    }
    if (_pickupGraphic && flightControlled.pickupBackpack)
        flightControlled.pickupBackpack->_pickupGraphic = _pickupGraphic;
    // Stored before the switch-off below, which would otherwise find no emission to stop.
    _jetpackEmission = jetpackParticles;
    SetJetpack(false);
}

void characterFX::SetJetpack(bool on) {
    // Thrust may be asked for again and again while it is held; the burst fires only on the change
    // from off to on.
    if (on == _isJetpackOn) return;
    _isJetpackOn = on;
    DisableEmptyJetpack();
    if (jetpackParticles_TouchEffect) jetpackParticles_TouchEffect->Stop();
    if (on) {
        if (jetpackParticles_TouchEffect) jetpackParticles_TouchEffect->Emit(kBurstParticles);
        if (_jetpackEmission) {
            _jetpackEmission->rateOverTime = kFlameRate;
            _jetpackEmission->emissionEnabled = true;
        }
        if (trail) {
            // A trail coming back on is emptied first, so no streak joins the old place to the
            // new; one already on keeps its points.
            if (!trail->Enabled()) trail->Clear();
            trail->SetEnabled(true);
        }
    } else {
        if (trail) {
            trail->Clear();
            trail->SetEnabled(false);
        }
        if (_jetpackEmission) {
            _jetpackEmission->emissionEnabled = false;
            _jetpackEmission->rateOverDistance = 0;
            _jetpackEmission->rateOverTime = 0;
        }
    }
}

void characterFX::EnableEmptyJetpack() {
    if (_emptyJetpackOn) return;
    _emptyJetpackOn = true;
    if (jetpackEmpty) jetpackEmpty->Play();
}

void characterFX::DisableEmptyJetpack() {
    if (!_emptyJetpackOn) return;
    _emptyJetpackOn = false;
    if (jetpackEmpty) jetpackEmpty->Stop();
}

void characterFX::EnableJetpackCrashEffect(bool isOn) {
    SetJetpack(!isOn);
    // Set here as well because SetJetpack returns early when the flame already has the wanted
    // state, which would leave the trail as it was.
    if (trail) trail->SetEnabled(!isOn);
}

void characterFX::SetDarkSmoke(bool on) {
    if (on == _isDarkSmokeOn) return;
    _isDarkSmokeOn = on;
    if (darkSmokeParticles) darkSmokeParticles->emissionEnabled = on;
}
