/*
 * Keeps a scene object and its physics body in agreement. Enabling makes a body at the object's
 * pose, BeforeStep pushes changed fields and outside moves into it, and AfterStep copies its
 * speeds and pose back. The last speeds read and the last transform version seen tell writes by
 * other code from this component's own, so whatever writes the object's transform for physics must
 * also record the new version. Release undoes the pairing and lets surviving colliders attach
 * elsewhere.
 */
#include "platform/Rigidbody2D.h"

#include <cmath>

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"

namespace {
BodyKind KindOf(BodyType2D type) {
    switch (type) {
        case BodyType2D::Dynamic:
            return BodyKind::Dynamic;
        case BodyType2D::Kinematic:
            return BodyKind::Kinematic;
        case BodyType2D::Static:
            return BodyKind::Static;
    }
    // Reached only by a value outside the three enumerators, such as a number cast to the enum.
    return BodyKind::Dynamic;
}
// Object angles read back from a matrix, and may be wrapped; body angles are not.
bool SameTurn(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 1e-4f; }
ForceMode ModeOf(ForceMode2D mode) {
    return mode == ForceMode2D::Impulse ? ForceMode::Impulse : ForceMode::Force;
}
}  // namespace

// A value written straight into a field reaches the body at the next BeforeStep; interpolate is
// the exception, read directly by ShowBetweenSteps.
void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.FIELD(bodyType).FIELD(mass).FIELD(linearDrag).FIELD(angularDrag).FIELD(gravityScale);
    type.FIELD(fixedRotation).FIELD(continuous).FIELD(simulated).FIELD(interpolate);
    type.FIELD(velocity).FIELD(angularVelocity);
    type.ACTION(SetKinematic).ACTION(SetVelocity).ACTION(Velocity).ACTION(AngularVelocity).ACTION(MoveTo);
}

namespace {
// Shared by all instances and raised whenever one gains or loses its body. It may wrap, so compare
// a saved value for inequality, not order.
uint32_t g_bodyChanges = 0;
}

uint32_t Rigidbody2D::BodyChanges() { return g_bodyChanges; }

Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::OnEnabled() {
    PhysicsSystem* system = PhysicsSystem::Instance();
    // A repeated call keeps the existing body instead of making a second one.
    if (!system || _body) return;
    SceneObject& o = Object();
    Vec3 at = o.Position();
    _body = &system->World().CreateBody(KindOf(bodyType), Vec2(at), o.Euler().z);
    _body->userData = PhysicsSystem::Pack(Id());
    ++g_bodyChanges;
    // The body was just created at this pose, so BeforeStep below need not place it again.
    _seenVersion = o.TransformVersion();
    // Authored state is where the body starts.
    _toldVelocity = Vec2{0};
    // If velocity and its told copy were both (3, 0) from an earlier body, BeforeStep would see no
    // change and the new body would never receive it. Starting from zero makes any authored speed
    // count as a change.
    _toldSpin = 0;
    BeforeStep();
    system->Add(this);
    // Colliders below that stood on their own, or on a body further up, now move with this one.
    for (Collider2D* collider : o.GetComponentsInChildren<Collider2D>())
        if (collider->IsActive()) collider->Attach();
}

void Rigidbody2D::OnDisabled() { Release(); }
void Rigidbody2D::OnDestroyed() { Release(); }

// Disabling, destruction and the destructor all come here; after the first call _body is null and
// the rest return early.
void Rigidbody2D::Release() {
    if (_body) ++g_bodyChanges;
    PhysicsSystem* system = PhysicsSystem::Instance();
    if (!_body || !system) {
        _body = nullptr;
        return;
    }
    system->Remove(this);
    // Those of its colliders that stay active find another body (or stand on their own); the rest go
    // with the body.
    // A body carries a few colliders: those are listed on the stack, so that taking one away in play
    // allocates nothing.
    constexpr size_t kFew = 16;
    // Working from a copy lets the body's own list change while colliders are let go. With 18
    // colliders, 16 land here and 2 in the vector.
    Collider2D* few[kFew];
    size_t count = 0;
    std::vector<Collider2D*> more;
    for (PhysicsCollider* c : _body->Colliders())
        if (Collider2D* component = PhysicsSystem::ComponentOf(c)) {
            if (count < kFew)
                few[count++] = component;
            else
                more.push_back(component);
        }
    auto eachCarried = [&](auto&& call) {
        for (size_t i = 0; i < count; ++i) call(few[i]);
        for (Collider2D* collider : more) call(collider);
    };
    PhysicsBody* body = _body;
    // Cleared before the colliders are touched, so anything they call already finds this component
    // without a body.
    _body = nullptr;
    // Every collider lets go while the body still exists; only after it is destroyed do they look
    // for another.
    eachCarried([](Collider2D* collider) { collider->Release(); });
    system->World().DestroyBody(*body);
    eachCarried([](Collider2D* collider) {
        if (collider->Enabled() && collider->Object().ActiveInHierarchy()) collider->Attach();
    });
    system->Flush();
}

void Rigidbody2D::BeforeStep() {
    if (!_body) return;
    BodyKind kind = KindOf(bodyType);
    if (_body->Kind() != kind) _body->SetKind(kind);
    if (_body->Mass() != mass) _body->SetMass(mass);
    if (_body->LinearDrag() != linearDrag) _body->SetLinearDrag(linearDrag);
    if (_body->AngularDrag() != angularDrag) _body->SetAngularDrag(angularDrag);
    if (_body->GravityScale() != gravityScale) _body->SetGravityScale(gravityScale);
    if (_body->FixedRotation() != fixedRotation) _body->SetFixedRotation(fixedRotation);
    if (_body->Continuous() != continuous) _body->SetContinuous(continuous);
    if (_body->Simulated() != simulated) _body->SetSimulated(simulated);
    // Compared with the last speed read, not the body's present one. If the field still says (2,
    // 0) while a force has made the body's speed (2, -1), nothing is sent and the force's effect
    // survives.
    if (velocity != _toldVelocity) _body->SetVelocity(velocity);
    if (angularVelocity != _toldSpin) _body->SetAngularVelocity(angularVelocity);
    TellState();
    SceneObject& o = Object();
    if (o.TransformVersion() != _seenVersion) {
        // Moved by code or a tween since physics last placed it: the body goes there.
        _body->SetPose(Vec2(o.Position()), o.Euler().z);
        _seenVersion = o.TransformVersion();
    }
}

// Sets field and told copy together, so a later difference can only mean that other code wrote the
// field.
void Rigidbody2D::TellState() {
    velocity = _toldVelocity = _body->Velocity();
    angularVelocity = _toldSpin = _body->AngularVelocity();
}

void Rigidbody2D::AfterStep() {
    if (!_body) return;
    TellState();
    if (!_body->Simulated() || _body->Kind() == BodyKind::Static) return;
    SceneObject& o = Object();
    Vec2 at = _body->Position();
    float turn = _body->Rotation();
    Vec3 now = o.Position();
    if (now.x != at.x || now.y != at.y) o.SetPosition({at.x, at.y, now.z});
    Vec3 euler = o.Euler();
    // Compared modulo a full turn: a body at 370 degrees and an object at 10 agree, so nothing is
    // written.
    if (!SameTurn(euler.z, turn)) o.SetEuler({euler.x, euler.y, turn});
    _seenVersion = o.TransformVersion();
}

void Rigidbody2D::ShowBetweenSteps(float alpha) {
    if (!_body || !interpolate || !_body->Simulated() || _body->Kind() == BodyKind::Static) return;
    SceneObject& o = Object();
    if (o.TransformVersion() != _seenVersion) return;  // placed by code since: that wins
    Vec2 at = _body->InterpolatedPosition(alpha);
    float turn = _body->InterpolatedRotation(alpha);
    // Unchanged poses are not written, so that resting bodies leave their objects' versions alone.
    Vec3 now = o.Position();
    if (now.x != at.x || now.y != at.y) o.SetPosition({at.x, at.y, now.z});
    Vec3 euler = o.Euler();
    if (!SameTurn(euler.z, turn)) o.SetEuler({euler.x, euler.y, turn});
    // Without this, a body at x = 2 shown at 1.5 would be pulled back to 1.5 by the next
    // BeforeStep, as if code had moved the object.
    _seenVersion = o.TransformVersion();
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    bodyType = type;
    if (_body) _body->SetKind(KindOf(type));
}
// Passing false gives Dynamic even if the body was Static before.
void Rigidbody2D::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic);
}
void Rigidbody2D::SetMass(float kg) {
    mass = kg;
    if (_body) _body->SetMass(kg);
    if (_body) mass = _body->Mass();  // a refused value leaves the old one
}
void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag = drag;
    if (_body) {
        _body->SetLinearDrag(drag);
        // Reading back keeps the field equal to what the body accepted, so BeforeStep finds
        // nothing to resend.
        linearDrag = _body->LinearDrag();
    }
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (_body) {
        _body->SetGravityScale(scale);
        gravityScale = _body->GravityScale();
    }
}
void Rigidbody2D::SetSimulated(bool on) {
    simulated = on;
    if (_body) {
        _body->SetSimulated(on);
        if (!on)
            if (PhysicsSystem* system = PhysicsSystem::Instance()) system->Flush();
    }
}

// Reads the body, so it can be newer than the velocity field; without a body it is zero whatever
// the field holds.
Vec2 Rigidbody2D::Velocity() const { return _body ? _body->Velocity() : Vec2{0}; }
void Rigidbody2D::SetVelocity(Vec2 v) {
    // Unlike mass or drag, a speed set without a body is dropped, not kept in the field.
    if (!_body) return;
    _body->SetVelocity(v);
    TellState();
}
float Rigidbody2D::AngularVelocity() const { return _body ? _body->AngularVelocity() : 0; }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!_body) return;
    _body->SetAngularVelocity(degreesPerSecond);
    TellState();
}
Vec2 Rigidbody2D::BodyPosition() const { return _body ? _body->Position() : Vec2(Object().Position()); }
float Rigidbody2D::BodyRotation() const { return _body ? _body->Rotation() : Object().Euler().z; }

void Rigidbody2D::SetBodyPosition(Vec2 position) {
    if (!_body) return;
    _body->SetPosition(position);
    if (_body->Position() != position) return;  // refused
    Vec3 now = Object().Position();
    Object().SetPosition({position.x, position.y, now.z});
    _seenVersion = Object().TransformVersion();
}

void Rigidbody2D::SetBodyRotation(float degrees) {
    if (!_body) return;
    _body->SetRotation(degrees);
    Vec3 euler = Object().Euler();
    // Uses the angle the body ended up with, not the argument, so the two cannot disagree.
    Object().SetEuler({euler.x, euler.y, _body->Rotation()});
    _seenVersion = Object().TransformVersion();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (_body) _body->AddForce(force, ModeOf(mode));
}
void Rigidbody2D::AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (_body) _body->AddForceAt(force, worldPoint, ModeOf(mode));
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (_body) _body->AddTorque(torque, ModeOf(mode));
}
// Leaves the object where it is, unlike SetBodyPosition; it follows when AfterStep reads the body.
void Rigidbody2D::MoveTo(Vec2 position) {
    if (_body) _body->MoveTo(position);
}
void Rigidbody2D::RotateTo(float degrees) {
    if (_body) _body->RotateTo(degrees);
}
