#pragma once
// What the world reports after a step: solid contacts and trigger overlaps, each as it begins, on every
// step while it lasts, and when it ends. Each pair is reported once, from the side of `self`; Mirrored()
// gives the other side's view.
#include <array>

#include "platform/Math.h"

class PhysicsCollider;

enum class ContactPhase { Begin, Stay, End };

struct PhysicsContact {
    static constexpr int kMaxPoints = 4;

    PhysicsCollider* self = nullptr;
    PhysicsCollider* other = nullptr;
    /// Unit normal pointing from the other collider towards `self`: the way out for `self`.
    Vec2 normal{0};
    /// Self's velocity minus the other's, taken before the solver resolved this step (units/s), so a
    /// hit still shows its approach speed. Kept from the last step at End.
    Vec2 relativeVelocity{0};
    /// World points of touch; none at End.
    std::array<Vec2, kMaxPoints> points{};
    int pointCount = 0;

    PhysicsContact Mirrored() const {
        PhysicsContact flipped = *this;
        flipped.self = other;
        flipped.other = self;
        flipped.normal = -normal;
        flipped.relativeVelocity = -relativeVelocity;
        return flipped;
    }
};

struct PhysicsOverlap {
    PhysicsCollider* self = nullptr;
    PhysicsCollider* other = nullptr;
    PhysicsOverlap Mirrored() const { return {other, self}; }
};

/// Receives the events; anything may be changed from inside, the world is unlocked by then. A collider
/// destroyed or switched off by a handler gets no further Begin or Stay in that batch, but its End still
/// comes, and its pointer stays readable (IsAlive() false) until the world's next Step or Flush.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnContact(ContactPhase phase, const PhysicsContact& contact) = 0;
    virtual void OnOverlap(ContactPhase phase, const PhysicsOverlap& overlap) = 0;
};
