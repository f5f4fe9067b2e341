#pragma once
// The 2D collider components: a shape on an object, solid or a trigger, on the object's layer. A
// collider belongs to the nearest Rigidbody2D at or above its object, or else stands still on its own.
// It follows its object's placement and scale, also when a tween moves them. Solid pairs report
// OnContactBegin/Stay/End, pairs with a trigger OnOverlapBegin/Stay/End, to the components of both
// colliders' objects (and of their bodies' objects), after each physics step.
#include <array>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneComponent.h"
#include "platform/physics/ColliderShape.h"

class PhysicsBody;
class PhysicsCollider;
class Rigidbody2D;
struct ColliderPlacement;

class Collider2D : public SceneComponent {
public:
    static void Describe(Type<Collider2D>& type);

    bool isTrigger = false;
    Vec2 offset{0};  // units, in the object's own space
    float friction = 0.4f;
    float bounciness = 0;

    void SetTrigger(bool trigger);
    /// The world box around the shape as it stands now (z 0); empty at the object when inactive.
    Bounds WorldBounds() const;
    bool ContainsPoint(Vec2 worldPoint) const;
    /// The body this collider moves with, or null when it stands on its own.
    Rigidbody2D* AttachedBody() const;

    PhysicsCollider* Engine() const { return _collider; }
    ~Collider2D() override;

protected:
    /// The outline for the engine, in the object's own space, without the offset.
    virtual ColliderShape Outline() const = 0;
    /// Whether the shape settings differ from those the engine's shape was built from.
    virtual bool OutlineChanged() const = 0;
    virtual void OutlineBuilt() = 0;
    /// Builds the engine's shape again now, so that queries see a change made by code at once.
    void Reshape();

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Attach();
    void Release();
    void Unregister();
    void BeforeStep();
    ColliderPlacement PlacementOnBody() const;

    PhysicsCollider* _collider = nullptr;
    PhysicsBody* _ownBody = nullptr;  // the still body of a collider with no Rigidbody2D
    Ref<Rigidbody2D> _attachedTo;
    Vec2 _builtOffset{0};
    uint32_t _seenVersion = 0;  // of the object, for a collider on its own body
    // When a collider on its own body last found no body above it: parents and bodies as they were.
    bool _noBodyKnown = false;
    uint32_t _noBodyParents = 0, _noBodyChanges = 0;
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);
    float radius = 0.5f;
    void SetRadius(float r);

private:
    ColliderShape Outline() const override;
    bool OutlineChanged() const override;
    void OutlineBuilt() override;
    float _builtRadius = -1;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);
    Vec2 size{1};
    void SetSize(Vec2 s);

private:
    ColliderShape Outline() const override;
    bool OutlineChanged() const override;
    void OutlineBuilt() override;
    Vec2 _builtSize{-1};
};

/// A filled outline, convex or not.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);
    std::vector<Vec2> points;
    void SetPoints(std::vector<Vec2> p);

private:
    ColliderShape Outline() const override;
    bool OutlineChanged() const override;
    void OutlineBuilt() override;
    std::vector<Vec2> _builtPoints;
};

/// A line of segments hit from both sides; terrain is made of these.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Type<EdgeCollider2D>& type);
    std::vector<Vec2> points;
    bool loop = false;
    void SetPoints(std::vector<Vec2> p);

private:
    ColliderShape Outline() const override;
    bool OutlineChanged() const override;
    void OutlineBuilt() override;
    std::vector<Vec2> _builtPoints;
    bool _builtLoop = false;
};

/// One solid contact as the receiving collider sees it.
struct Contact2D {
    static constexpr int kMaxPoints = 4;
    Collider2D* self = nullptr;
    /// Null only when it was destroyed before this was told.
    Collider2D* other = nullptr;
    /// Unit normal from the other collider towards this one.
    Vec2 normal{0};
    /// This collider's body velocity minus the other's, from before the solver resolved the step.
    Vec2 relativeVelocity{0};
    std::array<Vec2, kMaxPoints> points{};
    int pointCount = 0;  // none at the end of a contact
    std::span<const Vec2> Points() const { return {points.data(), static_cast<size_t>(pointCount)}; }
};
