/*
 * Ties a scene component to an engine collider and keeps the two in step. Enabling it registers it
 * with the physics system and hangs the collider on the nearest active body at or above its
 * object, or on a static body it makes for itself. The public fields may be written directly:
 * BeforeStep compares them with what was last built and passes on the differences, while the
 * setters act at once. The concrete shapes supply an outline and remember the values it was built
 * from. Rebuilding on another body goes through Release first.
 */
#include "platform/Collider2D.h"

#include <cmath>

#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/ParentChanges.h"

namespace {
// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
Vec2 Turn(Vec2 v, float degrees) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The nearest active body at or above `object`.
Rigidbody2D* NearestBody(SceneObject& object) {
    // The search starts at the object itself, so its own body wins over a parent's. A body that is
    // inactive or has no engine body yet is passed over and the climb goes on.
    for (SceneObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->IsActive() && body->Body())
                return body;
    return nullptr;
}
}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
    type.FIELD(isTrigger).FIELD(offset).FIELD(friction).FIELD(bounciness).ACTION(SetTrigger);
}

// Release clears both pointers, so running the teardown again after OnDisabled or OnDestroyed
// destroys nothing twice.
Collider2D::~Collider2D() { Unregister(); }

void Collider2D::Unregister() {
    Release();
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->Remove(this);
}

void Collider2D::OnEnabled() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) {
        system->Add(this);
        Attach();
    }
}

void Collider2D::OnDisabled() {
    Unregister();
    // Ends are told now, while both objects are still whole.
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->Flush();
}

void Collider2D::OnDestroyed() { Unregister(); }

Rigidbody2D* Collider2D::AttachedBody() const { return _attachedTo.Get(); }

void Collider2D::Attach() {
    _noBodyKnown = false;
    PhysicsSystem* system = PhysicsSystem::Instance();
    if (!system) return;
    Rigidbody2D* body = NearestBody(Object());
    // Nothing to do when the target is unchanged. Two nulls also compare equal, so without a body
    // the own static body must exist too; otherwise the collider was built on a body that no
    // longer resolves and has to be made again.
    if (_collider && body == _attachedTo.Get() && (body || _ownBody)) return;
    Release();
    PhysicsWorld& world = system->World();
    SceneObject& o = Object();
    PhysicsBody* on;
    if (body) {
        _attachedTo = body;
        on = body->Body();
    } else {
        _attachedTo.Reset();
        _ownBody = &world.CreateBody(BodyKind::Static, Vec2(o.Position()), o.Euler().z);
        _ownBody->userData = PhysicsSystem::Pack(Id());
        on = _ownBody;
    }
    // Outline() leaves the offset at zero, so it is written afterwards into whichever alternative
    // the variant holds. The values used are recorded alongside, for BeforeStep to compare with.
    ColliderShape shape = Outline();
    _builtOffset = offset;
    OutlineBuilt();
    std::visit([&](auto& outline) { outline.offset = offset; }, shape);
    _collider = &world.CreateCollider(*on, std::move(shape));
    _collider->userData = PhysicsSystem::Pack(Id());
    _collider->SetTrigger(isTrigger);
    _collider->SetLayer(o.Layer());
    _collider->SetFriction(friction);
    _collider->SetBounciness(bounciness);
    _collider->SetPlacement(PlacementOnBody());
    // The own body was just created at the current pose, so BeforeStep need not move it until the
    // transform changes again.
    _seenVersion = o.TransformVersion();
}

void Collider2D::Release() {
    _noBodyKnown = false;
    PhysicsSystem* system = PhysicsSystem::Instance();
    // Without a system there is no world to destroy anything in; the pointers are simply
    // forgotten.
    if (!system) {
        _collider = nullptr;
        _ownBody = nullptr;
        return;
    }
    // The collider goes first, while the body it sits on still exists.
    if (_collider) system->World().DestroyCollider(*_collider);
    if (_ownBody) system->World().DestroyBody(*_ownBody);
    _collider = nullptr;
    _ownBody = nullptr;
    _attachedTo.Reset();
}

ColliderPlacement Collider2D::PlacementOnBody() const {
    ColliderPlacement p;
    const SceneObject& o = Object();
    Rigidbody2D* body = _attachedTo.Get();
    // The body already carries the position and rotation of this object, so only the scale is left
    // to apply.
    if (!body || &body->Object() == &o) {
        p.scale = Vec2(o.LossyScale());
        return p;
    }
    // Composed from the local placements up to the body's object, so that it does not wobble as the
    // body moves. A turned parent with an unequal scale would skew the shape; that is not followed.
    for (const SceneObject* at = &o; at && at != &body->Object(); at = at->Parent()) {
        // For a child at (2, 0) under a parent at (1, 0) turned by 90 with scale 2, the first pass
        // gives (2, 0) and the second (1, 0) + Turn((4, 0), 90) = (1, 4), with rotation 90 and
        // scale 2.
        Vec2 scale(at->LocalScale());
        float turn = at->LocalEuler().z;
        p.offset = Vec2(at->LocalPosition()) + Turn(p.offset * scale, turn);
        p.rotation += turn;
        p.scale *= scale;
    }
    // The engine body has a pose but no scale, so the scale of its object is multiplied in here.
    Vec2 bodyScale(body->Object().LossyScale());
    p.offset *= bodyScale;
    p.scale *= bodyScale;
    return p;
}

void Collider2D::BeforeStep() {
    if (!_collider) return;
    SceneObject& o = Object();
    // Moved under another body, or out from under its own, since it was attached.
    if (Rigidbody2D* body = _attachedTo.Get()) {
        // Only checks that the body's object is still an ancestor; the full search runs when it is
        // not.
        const SceneObject* up = &o;
        while (up && up != &body->Object()) up = up->Parent();
        if (!up) Attach();
    } else if (!_noBodyKnown || _noBodyParents != ParentChanges() ||
               _noBodyChanges != Rigidbody2D::BodyChanges()) {
        if (NearestBody(o)) {
            Attach();
        } else {
            // Remembers that the search found nothing. It is repeated only after a change in
            // either counter, which spares still scenery a climb through its parents each time.
            _noBodyKnown = true;
            _noBodyParents = ParentChanges();
            _noBodyChanges = Rigidbody2D::BodyChanges();
        }
    }
    if (!_collider) return;
    if (_collider->Layer() != o.Layer()) _collider->SetLayer(o.Layer());
    if (_collider->IsTrigger() != isTrigger) _collider->SetTrigger(isTrigger);
    if (_collider->Friction() != friction) _collider->SetFriction(friction);
    if (_collider->Bounciness() != bounciness) _collider->SetBounciness(bounciness);
    if (OutlineChanged() || offset != _builtOffset) Reshape();
    // Cheap when nothing moved, as SetPlacement returns early on an equal placement.
    _collider->SetPlacement(PlacementOnBody());
    // Only the static body made here follows the object. SetPose wakes the body, so it is called
    // just when the transform version has changed.
    if (_ownBody && o.TransformVersion() != _seenVersion) {
        _ownBody->SetPose(Vec2(o.Position()), o.Euler().z);
        _seenVersion = o.TransformVersion();
    }
}

// Replaces the shape and keeps the collider. Before Attach it does nothing, and Attach later reads
// the fields as they then are.
void Collider2D::Reshape() {
    if (!_collider) return;
    ColliderShape shape = Outline();
    std::visit([&](auto& outline) { outline.offset = offset; }, shape);
    _collider->SetShape(std::move(shape));
    _builtOffset = offset;
    OutlineBuilt();
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger = trigger;
    if (_collider) _collider->SetTrigger(trigger);
}

Bounds Collider2D::WorldBounds() const {
    if (_collider) return _collider->WorldBounds();
    Bounds b;
    // Without a collider only the centre is set, to the object's position.
    b.center = Object().Position();
    return b;
}

bool Collider2D::ContainsPoint(Vec2 worldPoint) const { return _collider && _collider->Contains(worldPoint); }

// ---- the shapes -----------------------------------------------------------------------------------

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) { type.Base<Collider2D>().FIELD(radius); }
ColliderShape CircleCollider2D::Outline() const { return CircleOutline{radius, Vec2{0}}; }
bool CircleCollider2D::OutlineChanged() const { return radius != _builtRadius; }
void CircleCollider2D::OutlineBuilt() { _builtRadius = radius; }
// Takes effect at once; a direct write to `radius` waits for OutlineChanged to be asked in
// BeforeStep.
void CircleCollider2D::SetRadius(float r) {
    radius = r;
    Reshape();
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Base<Collider2D>().FIELD(size); }
ColliderShape BoxCollider2D::Outline() const { return BoxOutline{size, Vec2{0}}; }
bool BoxCollider2D::OutlineChanged() const { return size != _builtSize; }
void BoxCollider2D::OutlineBuilt() { _builtSize = size; }
void BoxCollider2D::SetSize(Vec2 s) {
    size = s;
    Reshape();
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) { type.Base<Collider2D>().FIELD(points); }
ColliderShape PolygonCollider2D::Outline() const { return PolygonOutline{points, Vec2{0}}; }
bool PolygonCollider2D::OutlineChanged() const { return points != _builtPoints; }
// Keeps a full copy, since an edit inside `points` leaves no other trace to detect.
void PolygonCollider2D::OutlineBuilt() { _builtPoints = points; }
void PolygonCollider2D::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    Reshape();
}

void EdgeCollider2D::Describe(Type<EdgeCollider2D>& type) {
    type.Base<Collider2D>().FIELD(points).FIELD(loop);
}
ColliderShape EdgeCollider2D::Outline() const { return ChainOutline{points, Vec2{0}, loop}; }
bool EdgeCollider2D::OutlineChanged() const { return points != _builtPoints || loop != _builtLoop; }
void EdgeCollider2D::OutlineBuilt() {
    _builtPoints = points;
    _builtLoop = loop;
}
void EdgeCollider2D::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    Reshape();
}
