#pragma once
// The 2D physics world: bodies, colliders, fixed steps, queries and the contact and overlap events.
// Solid contacts come from the solver. Overlaps that involve a trigger are worked out by a pass of our
// own after each step, on the solver's tree and shape tests, because the solver reports nothing between
// kinematic and static bodies, yet a held pip must count as inside a trigger and triggers must meet.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/PhysicsLayers.h"

struct RayHit {
    PhysicsCollider* collider = nullptr;
    Vec2 point{0};
    /// Unit normal of the surface hit, facing the ray's origin.
    Vec2 normal{0};
    /// From the origin, in units.
    float distance = 0;
};

class PhysicsWorld {
public:
    static constexpr float kStep = 0.02f;  // seconds

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsBody& CreateBody(BodyKind kind, Vec2 position = Vec2{0}, float degrees = 0);
    /// Destroys its colliders as well. Their contacts end and are reported with the next events.
    void DestroyBody(PhysicsBody& body);
    PhysicsCollider& CreateCollider(PhysicsBody& body, ColliderShape shape);
    void DestroyCollider(PhysicsCollider& collider);

    /// Units/s^2; (0, -9.81) to start with.
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    int VelocityIterations() const { return _velocityIterations; }
    void SetVelocityIterations(int count);
    int PositionIterations() const { return _positionIterations; }
    void SetPositionIterations(int count);

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }
    /// Changes the table and makes existing pairs obey it from the next step.
    void SetLayersMeet(int a, int b, bool meet);

    /// Whether ray casts and overlap queries see trigger colliders; on to start with.
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    /// One fixed step of kStep, then the events of that step go to `listener` (which may be null).
    void Step(PhysicsListener* listener) {
        Advance();
        Flush(listener);
    }
    /// One step of `seconds` (kStep unless the game changed its step); its events are owed until the
    /// next Flush, so that the owner can first bring its objects up to date.
    void Advance(float seconds = kStep);
    /// Reports ends that are still owed (colliders switched off or destroyed since the last events)
    /// without stepping, and frees what was destroyed.
    void Flush(PhysicsListener* listener);
    /// Steps taken so far.
    uint64_t StepCount() const { return _stepCount; }

    /// The nearest collider on the layers of `mask` that the ray meets within `distance`. The ray starts
    /// outside whatever it starts in: a collider around the origin is not hit, so leave the caster's
    /// own layer out of `mask` anyway. `direction` need not be unit length.
    std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance,
                                  uint32_t mask = PhysicsLayers::kAll) const;
    /// Colliders touching the circle, up to out.size() of them, in a fixed order; returns the count.
    int OverlapCircle(Vec2 center, float radius, std::span<PhysicsCollider*> out,
                      uint32_t mask = PhysicsLayers::kAll) const;
    /// The colliders containing the point, as OverlapCircle.
    int OverlapPoint(Vec2 point, std::span<PhysicsCollider*> out, uint32_t mask = PhysicsLayers::kAll) const;
    PhysicsCollider* OverlapPoint(Vec2 point, uint32_t mask = PhysicsLayers::kAll) const;

    /// Every body, in no set order.
    std::span<PhysicsBody* const> Bodies() const { return _bodyList; }

    /// Pairs in touch now, by the last events; mostly for tests and the driver.
    int ContactCount() const { return static_cast<int>(_contacts.size()); }
    int OverlapCount() const { return static_cast<int>(_overlaps.size()); }

    struct Solver;

private:
    friend class PhysicsBody;
    friend class PhysicsCollider;

    struct PairRecord {
        uint64_t key = 0;
        PhysicsCollider* a = nullptr;  // the lower id
        PhysicsCollider* b = nullptr;
        bool reported = false;   // its Begin has gone out
        PhysicsContact contact;  // from a's side; unused for overlaps
    };
    struct Pending {
        bool solid = false;
        ContactPhase phase = ContactPhase::Begin;
        uint64_t key = 0;
        PhysicsContact contact;
    };

    static uint64_t PairKey(const PhysicsCollider& a, const PhysicsCollider& b);
    void GatherContacts();
    void GatherOverlaps();
    void Diff(std::vector<PairRecord>& previous, std::vector<PairRecord>& current, bool solid);
    void Deliver(PhysicsListener* listener);
    void EndPairsOf(PhysicsCollider& collider);
    bool Meets(const PhysicsCollider& a, const PhysicsCollider& b) const;
    bool QueryAccepts(const PhysicsCollider& collider, uint32_t mask) const;
    PairRecord* FindPair(std::vector<PairRecord>& pairs, uint64_t key);
    bool Locked() const;

    std::unique_ptr<Solver> _solver;
    PhysicsLayers _layers;
    int _velocityIterations = 8;
    int _positionIterations = 3;
    bool _queriesHitTriggers = true;
    uint32_t _nextColliderId = 1;
    uint64_t _stepCount = 0;

    std::vector<PhysicsBody*> _bodyList;
    std::vector<PhysicsCollider*> _colliderList;
    // Destroyed but maybe still named by owed events; freed at the start of the delivery after the one
    // that tells their Ends, so that a pointer read in or right after that delivery is still good.
    std::vector<PhysicsBody*> _deadBodies, _freeBodies;
    std::vector<PhysicsCollider*> _deadColliders, _freeColliders;

    // Sorted by key. Reused between steps, so steady play allocates nothing here.
    std::vector<PairRecord> _contacts, _contactsNow;
    std::vector<PairRecord> _overlaps, _overlapsNow;
    std::vector<Pending> _pending, _delivering;
    mutable std::vector<PhysicsCollider*> _found;  // query scratch
    bool _inDelivery = false;
};
