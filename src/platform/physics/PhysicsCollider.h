#pragma once
// A shape fixed to a body, solid or a trigger. Its outline is given in its object's own space; the
// placement says where that object sits on the body (offset, rotation, scale), so a collider on a child
// object or on a scaled object keeps its true size. Owned by the world, like bodies.
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"

class b2Fixture;
class PhysicsBody;
class PhysicsWorld;

struct ColliderPlacement {
    Vec2 offset{0};      // units, in the body's frame
    float rotation = 0;  // degrees
    Vec2 scale{1};
};

class PhysicsCollider {
public:
    PhysicsCollider(const PhysicsCollider&) = delete;
    PhysicsCollider& operator=(const PhysicsCollider&) = delete;

    const ColliderShape& Shape() const { return _shape; }
    void SetShape(ColliderShape shape);
    const ColliderPlacement& Placement() const { return _placement; }
    /// Rebuilds the solver's shapes only when something changed; non-finite input is refused.
    void SetPlacement(const ColliderPlacement& placement);

    bool Enabled() const { return _enabled; }
    /// Off ends every contact and overlap of this collider; they are reported with the next events.
    void SetEnabled(bool enabled);
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    /// World box around the collider as it stands now (z is 0); empty at the body's place when off.
    Bounds WorldBounds() const;
    /// Whether the world point lies inside (on the line, for chains: never).
    bool Contains(Vec2 worldPoint) const;

    PhysicsBody& Body() const { return *_body; }
    /// Unique in its world and never reused; orders events and pairs.
    uint32_t Id() const { return _id; }
    bool IsAlive() const { return _alive; }
    /// Taking part now: alive, on, with a shape of some size, on a simulated body.
    bool Active() const;

    uint64_t userData = 0;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    PhysicsCollider(PhysicsBody& body, uint32_t id, ColliderShape shape);
    ~PhysicsCollider();

    void Rebuild();
    void DestroyFixtures();
    void CreateFixtures();
    void AddFixture(const void* b2shape);

    PhysicsBody* _body;
    uint32_t _id;
    ColliderShape _shape;
    ColliderPlacement _placement;
    std::vector<b2Fixture*> _fixtures;
    bool _enabled = true;
    bool _trigger = false;
    bool _alive = true;
    int _layer = 0;
    float _friction = 0.4f;
    float _bounciness = 0;
};
