#pragma once
// A switch for a jetpack's particles.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class ParticleSystem;

class JetpackControl : public SceneComponent {
public:
    static void Describe(Type<JetpackControl>& type);

    void TurnOn();
    /// Leaves the particles as they are: a running jetpack burns out by itself.
    void TurnOff() {}

    Ref<ParticleSystem> ps;
    bool isOn = false;
};
