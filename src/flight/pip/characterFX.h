#pragma once
// The effects that follow the flown pip: the jetpack flame with its burst at the start of thrust, the
// sputter of an empty jetpack, the flight trail and the dark smoke after a crash. The pip's flight
// component switches them; each switch does nothing when the state is unchanged.
#include "platform/ParticleSystem.h"
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"

class FlightControlled;

class characterFX : public SceneComponent {
public:
    static void Describe(Type<characterFX>& type);

    /// Binds the pip and leaves every effect off.
    void SetupFX(FlightControlled& flightControlled);
    void SetJetpack(bool on);
    void EnableEmptyJetpack();
    void DisableEmptyJetpack();
    void SetDarkSmoke(bool on);
    void EnableJetpackCrashEffect(bool isOn);

    static constexpr int kBurstParticles = 60;
    static constexpr float kFlameRate = 75;  // particles per second

    Ref<ParticleSystem> jetpackParticles;
    Ref<ParticleSystem> jetpackParticles_TouchEffect;
    Ref<ParticleSystem> jetpackEmpty;
    Ref<TrailRenderer> trail;
    Ref<ParticleSystem> darkSmokeParticles;
    /// The carried-item sprite on the pip, handed to its backpack.
    Ref<SpriteRenderer> _pickupGraphic;
    /// The flame whose emission the jetpack drives; taken at set-up.
    Ref<ParticleSystem> _jetpackEmission;
    // Both start on, so that the switch-off at set-up runs in full.
    bool _isJetpackOn = true;
    bool _isDarkSmokeOn = true;
    Ref<FlightControlled> _flightControl;
    bool _emptyJetpackOn = false;

private:
    void OnCreate() override;
};
