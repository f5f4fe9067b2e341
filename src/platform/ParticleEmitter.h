#pragma once
// Particles simulated on the CPU, drawn as quads in the xy plane. Emission runs while playing: a rate
// over time, a rate over the distance the emitter moves, and bursts at set times of each cycle. A cycle
// lasts `duration` seconds; without looping the emitter stops emitting after one, and the particles it
// made live on. Emit(n) adds particles at once, playing or not. Capacity is fixed by maxParticles and
// reserved up front, so a running emitter allocates nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/DrawVertex.h"
#include "platform/Math.h"
#include "platform/Type.h"

struct Sprite;

struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type) {
        type.FIELD(time).FIELD(count).FIELD(cycles).FIELD(interval);
    }
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;         // times it repeats
    float interval = 0.1f;  // seconds between repeats
};

struct ParticleSettings {
    float duration = 5;  // seconds per cycle
    bool looping = true;
    float startLifetime = 5;   // seconds
    Vec2 startSpeed{5, 5};     // units per second, random between
    Vec2 startSize{1, 1};      // world units, random between
    Vec2 startRotation{0, 0};  // degrees, random between
    Color startColor = Colors::White;
    float gravityModifier = 0;  // times the world's gravity of 9.81 units/s² downwards
    float simulationSpeed = 1;
    int maxParticles = 1000;
    /// Particles stay where they were emitted; otherwise they move with the emitter.
    bool worldSpace = true;

    bool emissionEnabled = true;
    float rateOverTime = 10;     // particles per second
    float rateOverDistance = 0;  // particles per world unit the emitter moves
    std::vector<ParticleBurst> bursts;

    float shapeRadius = 0;    // particles start within this distance of the emitter
    Vec3 direction{0, 1, 0};  // in the emitter's space
    float spreadAngle = 25;   // degrees either side of the direction

    Vec2 sizeOverLifetime{1, 1};         // multiplier at birth and at death
    Color colorAtBirth = Colors::White;  // multiplied in, blended over the life
    Color colorAtDeath = Colors::White;
};

struct Particle {
    Vec3 position;  // world space, or the emitter's space when not worldSpace
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;  // degrees; fixed for the particle's life
    Vec2 turn;       // cos and sin of the rotation, found once at birth rather than every frame
    Color color;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, uint32_t seed = 1);

    ParticleSettings settings;

    void Play();
    /// Stops emitting; `clear` also removes the particles alive.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return _playing; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    /// Seconds into the current cycle.
    float Time() const { return _time; }

    /// Emits `count` at the emitter's last known place.
    void Emit(int count);
    /// Advances by `seconds` of game time (times simulationSpeed), the emitter now at `transform`.
    void Update(float seconds, const Mat4& transform);

    std::span<const Particle> Particles() const { return _particles; }
    int Count() const { return int(_particles.size()); }

    /// Appends a quad per particle, oldest first, showing `sprite` (or the whole texture when null).
    void Build(const Sprite* sprite, Geometry& out) const;

private:
    void Spawn(int count);
    float Random();  // 0..1
    float Between(Vec2 range) { return glm::mix(range.x, range.y, Random()); }
    void Reserve();

    std::vector<Particle> _particles;
    Mat4 _transform{1};
    Vec3 _lastPosition{0};
    bool _hasPosition = false;
    bool _playing = false;
    float _time = 0;
    float _timeCarry = 0;
    float _distanceCarry = 0;
    std::vector<int> _burstsFired;  // repeats done per burst this cycle
    uint32_t _random;
};
