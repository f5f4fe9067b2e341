/*
 * Simulates a pool of particles on the CPU and turns them into textured quads. Update ages and
 * moves the living, drops the expired, then spawns by rate, by distance and by burst; Emit spawns
 * on request, even while stopped. Both go through Spawn, which places particles with the transform
 * of the last Update, so that must come first. Build only reads the result.
 */
#include "platform/ParticleEmitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/Sprite.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr int kMaxPerUpdate = 100000;  // a stalled frame at a huge rate must not spin for ever
}  // namespace

// Zero is replaced because xorshift never leaves it: each draw would be 0.
ParticleEmitter::ParticleEmitter(ParticleSettings s, uint32_t seed)
    : settings(std::move(s)), _random(seed ? seed : 1) {
    Reserve();
}

void ParticleEmitter::Reserve() {
    settings.maxParticles = std::max(settings.maxParticles, 0);
    if (_particles.capacity() < size_t(settings.maxParticles))
        _particles.reserve(size_t(settings.maxParticles));
    // Update indexes this by burst, so the lengths must agree; resizing keeps the counts of bursts
    // already there.
    _burstsFired.resize(settings.bursts.size(), 0);
}

void ParticleEmitter::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _timeCarry = 0;
    _distanceCarry = 0;
    std::fill(_burstsFired.begin(), _burstsFired.end(), 0);
}

// Without `clear`, living particles go on moving and fading in Update; only emission ends.
void ParticleEmitter::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() { _particles.clear(); }

float ParticleEmitter::Random() {
    // xorshift32: cheap, seeded, the same on every platform.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return float(_random >> 8) / float(1 << 24);
}

void ParticleEmitter::Emit(int count) {
    Reserve();
    Spawn(std::min(count, kMaxPerUpdate));
}

void ParticleEmitter::Spawn(int count) {
    // Normalizing a zero vector would give NaN, so it falls back to up.
    Vec3 direction = glm::length(settings.direction) > 0 ? glm::normalize(settings.direction) : Vec3(0, 1, 0);
    for (int i = 0; i < count && int(_particles.size()) < settings.maxParticles; ++i) {
        Particle p;
        float spread = glm::radians(settings.spreadAngle) * (Random() * 2 - 1);
        Vec3 dir = Vec3(glm::rotate(Mat4(1), spread, Vec3(0, 0, 1)) * Vec4(direction, 0));
        // The square root spreads points evenly over the disc: half the radius holds a quarter of
        // the area, and sqrt(0.25) = 0.5.
        float angle = Random() * glm::two_pi<float>(), radius = settings.shapeRadius * std::sqrt(Random());
        Vec3 local{std::cos(angle) * radius, std::sin(angle) * radius, 0};
        Vec3 velocity = dir * Between(settings.startSpeed);
        if (settings.worldSpace) {
            p.position = Vec3(_transform * Vec4(local, 1));
            // With w = 0 the velocity is turned and scaled but not translated.
            p.velocity = Vec3(_transform * Vec4(velocity, 0));
        } else {
            p.position = local;
            p.velocity = velocity;
        }
        p.age = 0;
        // Kept above zero because Build divides by it.
        p.lifetime = std::max(settings.startLifetime, 1e-3f);
        p.size = Between(settings.startSize);
        p.rotation = Between(settings.startRotation);
        p.turn = {std::cos(glm::radians(p.rotation)), std::sin(glm::radians(p.rotation))};
        p.color = settings.startColor;
        _particles.push_back(p);
    }
}

void ParticleEmitter::Update(float seconds, const Mat4& transform) {
    Reserve();
    float dt = std::max(seconds, 0.0f) * std::max(settings.simulationSpeed, 0.0f);
    Vec3 position = Vec3(transform[3]);
    // The first update has no earlier position; measuring from the origin would emit a false
    // trail.
    float moved = _hasPosition ? glm::distance(position, _lastPosition) : 0;
    _transform = transform;
    _lastPosition = position;
    _hasPosition = true;

    // Age and move what is alive first, so that new particles start at age 0 this frame.
    Vec3 gravity{0, -kGravity * settings.gravityModifier, 0};
    // Local particles pass through the transform again in Build, so gravity is taken into local
    // space to still point down in the world.
    if (!settings.worldSpace) gravity = Vec3(glm::inverse(transform) * Vec4(gravity, 0));
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());

    // A zero step still refreshes the transform above, which is all that a caller about to Emit
    // needs.
    if (!_playing || dt <= 0) return;
    float duration = std::max(settings.duration, 1e-3f);
    // Without looping, time past the end of the cycle emits nothing.
    float remaining = settings.looping ? dt : std::min(dt, duration - _time);
    int budget = kMaxPerUpdate;
    if (settings.emissionEnabled) {
        // Fractions carry over between frames: at 10 a second and 0.25 s steps, 2.5 emits 2 and
        // keeps 0.5, then 3.0 emits 3.
        _timeCarry += settings.rateOverTime * remaining;
        _distanceCarry += settings.rateOverDistance * moved;
        int n = std::min(int(_timeCarry) + int(_distanceCarry), budget);
        // Whole particles beyond the budget are dropped here, not owed to the next frame.
        _timeCarry -= std::floor(_timeCarry);
        _distanceCarry -= std::floor(_distanceCarry);
        Spawn(n);
        budget -= n;
    }
    // Bursts falling due up to the new time, cycle by cycle.
    float t = _time;
    // One step may span several cycles: with duration 1, time 0.9 and 0.3 left, the first pass
    // reaches 1 and the second runs from 0 to 0.2.
    for (int cycle = 0; cycle < 1000; ++cycle) {
        float reach = std::min(t + remaining, duration);
        for (size_t b = 0; b < settings.bursts.size(); ++b) {
            const auto& burst = settings.bursts[b];
            for (; _burstsFired[b] < std::max(burst.cycles, 1); ++_burstsFired[b]) {
                float due = burst.time + float(_burstsFired[b]) * std::max(burst.interval, 0.0f);
                // With time 0.5, interval 0.3 and duration 1, firings fall due at 0.5 and 0.8; the
                // one at 1.1 lies past the cycle and is never reached.
                if (due > reach || due >= duration) break;
                // The firing counts as done even when emission is off or the budget is spent, so
                // it is not made up later.
                if (settings.emissionEnabled && budget > 0) {
                    int n = std::min(burst.count, budget);
                    Spawn(n);
                    budget -= n;
                }
            }
        }
        remaining -= reach - t;
        t = reach;
        if (t < duration) break;
        if (!settings.looping) {
            _playing = false;
            break;
        }
        t = 0;
        std::fill(_burstsFired.begin(), _burstsFired.end(), 0);
        if (remaining <= 0) break;
    }
    _time = t;
}

void ParticleEmitter::Build(const Sprite* sprite, Geometry& out) const {
    Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0, 1), uvMax = sprite ? sprite->uvMax : Vec2(1, 0);
    Vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (const auto& p : _particles) {
        // Stays below 1, as Update has removed whatever reached its lifetime.
        float life = p.age / p.lifetime;
        float half = p.size * glm::mix(settings.sizeOverLifetime.x, settings.sizeOverLifetime.y, life) * 0.5f;
        Color color = p.color * glm::mix(settings.colorAtBirth, settings.colorAtDeath, life);
        Vec3 center = settings.worldSpace ? p.position : Vec3(_transform * Vec4(p.position, 1));
        // The stored cosine and sine, scaled by half the size, give two perpendicular half edges
        // in the XY plane.
        float c = p.turn.x * half, s = p.turn.y * half;
        Vec3 ax{c, s, 0}, ay{-s, c, 0};
        Vec3 corners[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
        out.AddQuad(corners, uvs, ColorBytes(color));
    }
}
