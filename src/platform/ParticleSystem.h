/*
 * Puts a ParticleEmitter into the scene as a Renderer. The described fields carry the same names
 * and defaults as ParticleSettings, while the particles, the cycle time and the playing state live
 * in the private emitter. The state queries read straight from that emitter, so they report its
 * state and not the fields.
 */
#pragma once
// A particle effect at its object; see ParticleEmitter for how emission works. Settings may change
// while it plays. Plays when first enabled if playOnAwake.
#include "platform/ParticleEmitter.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type) {
        type.Base<Renderer>();
        type.FIELD(playOnAwake).FIELD(duration).FIELD(looping).FIELD(startLifetime).FIELD(startSpeed);
        type.FIELD(startSize)
            .FIELD(startRotation)
            .FIELD(startColor)
            .FIELD(gravityModifier)
            .FIELD(simulationSpeed);
        type.FIELD(maxParticles).FIELD(worldSpace).FIELD(emissionEnabled).FIELD(rateOverTime);
        type.FIELD(rateOverDistance).FIELD(bursts).FIELD(shapeRadius).FIELD(direction).FIELD(spreadAngle);
        type.FIELD(sizeOverLifetime).FIELD(colorAtBirth).FIELD(colorAtDeath).FIELD(sprite);
        type.ACTION(Play).ACTION(Stop).ACTION(Clear).ACTION(Emit).ACTION(IsPlaying).ACTION(IsAlive).ACTION(
            ParticleCount);
    }

    bool playOnAwake = true;
    // These defaults are written out a second time in ParticleSettings, so a change to one belongs
    // in both.
    float duration = 5;
    bool looping = true;
    float startLifetime = 5;
    Vec2 startSpeed{5, 5};
    Vec2 startSize{1, 1};
    Vec2 startRotation{0, 0};
    Color startColor = Colors::White;
    float gravityModifier = 0;
    float simulationSpeed = 1;
    // With the defaults, 10 particles a second living 5 seconds keep about 50 alive, far below
    // this cap.
    int maxParticles = 1000;
    bool worldSpace = true;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0;
    Vec3 direction{0, 1, 0};
    float spreadAngle = 25;
    Vec2 sizeOverLifetime{1, 1};
    Color colorAtBirth = Colors::White;
    Color colorAtDeath = Colors::White;
    Sprite* sprite = nullptr;

    void Play();
    /// Stops emitting; what is alive lives on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return _emitter.IsPlaying(); }
    // Outlasts IsPlaying: without looping, at the default 5 second duration and lifetime, emission
    // ends at 5 seconds but the last particles live until nearly 10.
    bool IsAlive() const { return _emitter.IsAlive(); }
    int ParticleCount() const { return _emitter.Count(); }
    const ParticleEmitter& Emitter() const { return _emitter; }

    void BuildShape(Geometry& out) const override;
    void Advance(float seconds) override;

protected:
    // Null without a sprite, which leaves the texture to the material's "_MainTex".
    const Texture* ShapeTexture() const override { return sprite ? sprite->texture : nullptr; }

private:
    void OnCreate() override;
    void OnEnabled() override;
    void Sync();

    ParticleEmitter _emitter;
    bool _awoken = false;
};
