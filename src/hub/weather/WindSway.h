#pragma once
// A decoration that leans with the scene's wind: grass, a windsock, a lamp's pennant. It tilts its
// object by the wind's across speed and adds a small idle sway of its own, eased so that a change of
// wind reads as a gust. Optionally it also blows a particle system's emission downwind.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class ParticleSystem;

class WindSway : public SceneComponent {
public:
    static void Describe(Type<WindSway>& type);

    float degreesPerSpeed = 2;  // lean per unit/s of wind across; wind to the right leans right
    float maxDegrees = 25;
    float swayDegrees = 2;  // idle sway either way
    float swayPeriod = 3;   // seconds
    float response = 1.5f;  // how quickly the lean follows the wind, per second
    /// Blown downwind, when set: its emission direction leans with the wind.
    Ref<ParticleSystem> particles;
    float _lean = 0;   // degrees now
    float _phase = 0;  // seconds into the sway

private:
    void OnCreate() override;
    void OnFrame() override;
    float _restDegrees = 0;
    Vec3 _restDirection{0, 1, 0};
};
