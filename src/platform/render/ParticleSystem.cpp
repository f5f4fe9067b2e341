/*
 * Drives a ParticleEmitter from a scene component's fields. The fields are the source of truth:
 * they are copied into the emitter before it plays, emits or advances, so changes made in between
 * take effect at the next such call. Advance moves time on, and BuildShape draws the state it
 * left.
 */
#include "platform/ParticleSystem.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"

void ParticleSystem::OnCreate() {
    // From the app's seeded generator, so that a seed replays the same effects.
    _emitter = ParticleEmitter({}, uint32_t(Random::Range(1, 1 << 30)));
    Sync();
}

// Only the first enabling starts play by itself; enabling again later leaves the emitter as it
// was.
void ParticleSystem::OnEnabled() {
    if (playOnAwake && !_awoken) Play();
    _awoken = true;
}

// A setting missing from this list would keep the emitter's own value, whatever the component
// says.
void ParticleSystem::Sync() {
    ParticleSettings& s = _emitter.settings;
    s.duration = duration;
    s.looping = looping;
    s.startLifetime = startLifetime;
    s.startSpeed = startSpeed;
    s.startSize = startSize;
    s.startRotation = startRotation;
    s.startColor = startColor;
    s.gravityModifier = gravityModifier;
    s.simulationSpeed = simulationSpeed;
    s.maxParticles = maxParticles;
    s.worldSpace = worldSpace;
    s.emissionEnabled = emissionEnabled;
    s.rateOverTime = rateOverTime;
    s.rateOverDistance = rateOverDistance;
    s.bursts = bursts;  // same length: copies in place
    s.shapeRadius = shapeRadius;
    s.direction = direction;
    s.spreadAngle = spreadAngle;
    s.sizeOverLifetime = sizeOverLifetime;
    s.colorAtBirth = colorAtBirth;
    s.colorAtDeath = colorAtDeath;
}

void ParticleSystem::Play() {
    Sync();
    _emitter.Play();
}

void ParticleSystem::Stop() { _emitter.Stop(); }
void ParticleSystem::Clear() { _emitter.Clear(); }

void ParticleSystem::Emit(int count) {
    Sync();
    // Zero seconds ages nothing and emits nothing by rate; it only hands over the transform that
    // Spawn reads.
    _emitter.Update(0, Object().WorldMatrix());  // emit where the object is now
    _emitter.Emit(count);
}

void ParticleSystem::Advance(float seconds) {
    Sync();
    _emitter.Update(seconds, Object().WorldMatrix());
}

void ParticleSystem::BuildShape(Geometry& out) const { _emitter.Build(sprite, out); }
