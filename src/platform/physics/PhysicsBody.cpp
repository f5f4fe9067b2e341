/*
 * Wraps one solver body and converts between units and degrees outside and metres and radians
 * inside. Setters turn away non-finite values before they reach the solver. The mass asked for is
 * kept here and put back by ApplyMass whenever shapes, kind or fixed rotation change. MoveTo and
 * RotateTo only store a target: BeforeStep turns it into velocity and AfterStep gives the old
 * velocity back, so the two have to enclose each step.
 */
#include "platform/physics/PhysicsBody.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldSolver.h"

using namespace PhysicsUnits;

namespace {
b2BodyType ToSolver(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static:
            return b2_staticBody;
        case BodyKind::Kinematic:
            return b2_kinematicBody;
        case BodyKind::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, BodyKind kind, Vec2 position, float degrees)
    : _world(world), _kind(kind) {
    // One bad number resets position and angle together.
    if (!Finite(position) || !std::isfinite(degrees)) {
        Log::Fault("physics body", "created at a non-finite pose; placed at the origin");
        position = Vec2{0};
        degrees = 0;
    }
    b2BodyDef def;
    def.type = ToSolver(kind);
    def.position = ToMetres(position);
    def.angle = ToRadians(degrees);
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    // Leads from the solver's body back to this object, which therefore has to stay at its
    // address.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = world._solver->world.CreateBody(&def);
    // Interpolating before the first step then stays at the starting pose instead of sliding in
    // from the origin.
    _previousPosition = position;
    _previousRotation = degrees;
    ApplyMass();
}

PhysicsBody::~PhysicsBody() = default;

// True tells the caller to stop, either for a non-finite value, which is logged, or for a body
// that is gone, which is not. Callers rely on this and use `_body` without a further check.
bool PhysicsBody::Refuse(Vec2 value, const char* what) const {
    if (Finite(value)) return !IsAlive();
    Log::Fault("physics body", fmt::format("refused a non-finite {} ({}, {})", what, value.x, value.y));
    return true;
}

bool PhysicsBody::Refuse(float value, const char* what) const {
    if (std::isfinite(value)) return !IsAlive();
    Log::Fault("physics body", fmt::format("refused a non-finite {} ({})", what, value));
    return true;
}

void PhysicsBody::SetKind(BodyKind kind) {
    if (!IsAlive() || kind == _kind) return;
    // The solver cannot change a body's type in the middle of a step. Leaving before `_kind` is
    // written keeps both sides in agreement.
    if (_world.Locked()) return;
    _kind = kind;
    _body->SetType(ToSolver(kind));
    // Changing the type makes the solver recompute mass from the fixtures, so the requested mass
    // has to be put back.
    ApplyMass();
    _body->SetAwake(true);
}

// Once the solver body is gone, the last recorded pose is reported.
Vec2 PhysicsBody::Position() const { return IsAlive() ? ToUnits(_body->GetPosition()) : _previousPosition; }
float PhysicsBody::Rotation() const { return IsAlive() ? ToDegrees(_body->GetAngle()) : _previousRotation; }

void PhysicsBody::SetPosition(Vec2 position) { SetPose(position, Rotation()); }
void PhysicsBody::SetRotation(float degrees) { SetPose(Position(), degrees); }

void PhysicsBody::SetPose(Vec2 position, float degrees) {
    if (Refuse(position, "position") || Refuse(degrees, "rotation")) return;
    _body->SetTransform(ToMetres(position), ToRadians(degrees));
    _body->SetAwake(true);
    // Both ends of the interpolation become the new pose, so the jump is not drawn as a glide. A
    // pending move is dropped as well.
    _previousPosition = position;
    _previousRotation = degrees;
    _moving = _turning = false;
}

void PhysicsBody::MoveTo(Vec2 position) {
    if (Refuse(position, "move target")) return;
    // Only the first request saves the velocities. A later one, made before AfterStep, could read
    // the travel velocity and have that restored instead.
    if (!_moving && !_turning) {
        _velocityBeforeMove = Velocity();
        _spinBeforeMove = AngularVelocity();
    }
    _moving = true;
    _moveTarget = position;
}

void PhysicsBody::RotateTo(float degrees) {
    if (Refuse(degrees, "turn target")) return;
    if (!_moving && !_turning) {
        _velocityBeforeMove = Velocity();
        _spinBeforeMove = AngularVelocity();
    }
    _turning = true;
    _turnTarget = degrees;
}

Vec2 PhysicsBody::Velocity() const { return IsAlive() ? ToUnits(_body->GetLinearVelocity()) : Vec2{0}; }

void PhysicsBody::SetVelocity(Vec2 velocity) {
    if (Refuse(velocity, "velocity")) return;
    // The solver keeps static bodies still whatever they are told.
    _body->SetLinearVelocity(ToMetres(velocity));
    // With a move pending, this also becomes the velocity to give back; otherwise AfterStep would
    // undo the call.
    if (_moving || _turning) _velocityBeforeMove = velocity;
}

float PhysicsBody::AngularVelocity() const { return IsAlive() ? ToDegrees(_body->GetAngularVelocity()) : 0; }

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    if (Refuse(degreesPerSecond, "angular velocity")) return;
    // The solver would still turn a body with fixed rotation that is given a spin.
    if (_fixedRotation) degreesPerSecond = 0;
    _body->SetAngularVelocity(ToRadians(degreesPerSecond));
    if (_moving || _turning) _spinBeforeMove = degreesPerSecond;
}

void PhysicsBody::SetMass(float kg) {
    if (Refuse(kg, "mass")) return;
    if (kg <= 0) {
        Log::Warning("physics body: mass {} is not positive; kept {}", kg, _mass);
        return;
    }
    _mass = kg;
    ApplyMass();
}

void PhysicsBody::SetLinearDrag(float drag) {
    if (Refuse(drag, "linear drag")) return;
    // A negative drag would speed the body up, so it is raised to zero.
    _linearDrag = std::max(0.0f, drag);
    _body->SetLinearDamping(_linearDrag);
}

void PhysicsBody::SetAngularDrag(float drag) {
    if (Refuse(drag, "angular drag")) return;
    _angularDrag = std::max(0.0f, drag);
    _body->SetAngularDamping(_angularDrag);
}

void PhysicsBody::SetGravityScale(float scale) {
    if (Refuse(scale, "gravity scale")) return;
    _gravityScale = scale;
    _body->SetGravityScale(scale);
    _body->SetAwake(true);
}

void PhysicsBody::SetFixedRotation(bool fixed) {
    if (!IsAlive()) return;
    _fixedRotation = fixed;
    _body->SetFixedRotation(fixed);
    // The solver recomputes mass from the fixtures when this flag changes, so the requested mass
    // is applied again.
    ApplyMass();
}

void PhysicsBody::SetContinuous(bool continuous) {
    if (!IsAlive()) return;
    _continuous = continuous;
    _body->SetBullet(continuous);
}

void PhysicsBody::SetSimulated(bool simulated) {
    if (!IsAlive() || simulated == _simulated || _world.Locked()) return;
    _simulated = simulated;
    // Pairs are ended before the body is disabled, because disabling destroys its contacts in the
    // solver.
    if (!simulated)
        for (PhysicsCollider* collider : _colliders) _world.EndPairsOf(*collider);
    _body->SetEnabled(simulated);
}

bool PhysicsBody::Awake() const { return IsAlive() && _body->IsAwake(); }

void PhysicsBody::SetAllowSleep(bool allow) {
    if (IsAlive()) _body->SetSleepingAllowed(allow);
}

void PhysicsBody::AddForce(Vec2 force, ForceMode mode) {
    if (Refuse(force, "force")) return;
    // A force acts during the coming step, an impulse changes the velocity now. The `true` wakes a
    // sleeping body.
    if (mode == ForceMode::Force)
        _body->ApplyForceToCenter(ToMetres(force), true);
    else
        _body->ApplyLinearImpulseToCenter(ToMetres(force), true);
}

void PhysicsBody::AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (Refuse(force, "force") || Refuse(worldPoint, "force point")) return;
    if (mode == ForceMode::Force)
        _body->ApplyForce(ToMetres(force), ToMetres(worldPoint), true);
    else
        _body->ApplyLinearImpulse(ToMetres(force), ToMetres(worldPoint), true);
}

void PhysicsBody::AddTorque(float torque, ForceMode mode) {
    if (Refuse(torque, "torque")) return;
    // Torque contains length squared, so it has a conversion of its own instead of ToMetres.
    if (mode == ForceMode::Force)
        _body->ApplyTorque(TorqueToSolver(torque), true);
    else
        _body->ApplyAngularImpulse(TorqueToSolver(torque), true);
}

Vec2 PhysicsBody::InterpolatedPosition(float alpha) const {
    // From (0, 0) to (4, 0), alpha 0.25 gives (1, 0). Alpha outside 0 to 1 is clamped, so nothing
    // is extrapolated.
    return glm::mix(_previousPosition, Position(), glm::clamp(alpha, 0.0f, 1.0f));
}

float PhysicsBody::InterpolatedRotation(float alpha) const {
    // A plain blend is enough because the solver's angles do not wrap: halfway from 350 to 370 is
    // 360.
    return glm::mix(_previousRotation, Rotation(), glm::clamp(alpha, 0.0f, 1.0f));
}

// Mass matters only for dynamic bodies; SetKind calls this again when a body becomes one.
void PhysicsBody::ApplyMass() {
    if (!IsAlive() || _kind != BodyKind::Dynamic) return;
    // Let the solver find the centre and the inertia of the shapes at unit density, then scale both to
    // the mass asked for: the shapes' area says how the mass spreads, not how much there is.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    // Lines have no mass, so a body with nothing but lines ends at zero and takes the fallback
    // below.
    float shapeMass = 0;
    for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData piece;
        f->GetMassData(&piece);
        shapeMass += piece.mass;
    }
    b2MassData wanted;
    wanted.mass = _mass;
    wanted.center = shapeMass > 0 ? data.center : b2Vec2_zero;
    if (shapeMass > 0) {
        // GetMassData gives the inertia about the body origin; take it about the centre, scale, and
        // hand it back about the origin, as SetMassData expects.
        float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
        // With shape mass 4, centre (1, 0) and inertia 6 about the origin, the inertia about the
        // centre is 6 - 4 = 2. For a wanted mass of 2 that becomes 2 * (2 / 4) + 2 * 1 = 3.
        wanted.I = aboutCentre * (_mass / shapeMass) + _mass * b2Dot(wanted.center, wanted.center);
    } else {
        // No area (no colliders, or only lines): spin as a 1-unit disc would.
        float r = ToMetres(0.5f);
        wanted.I = 0.5f * _mass * r * r;
    }
    _body->SetMassData(&wanted);
}

void PhysicsBody::BeforeStep(float dt) {
    // Recorded before anything else, since the velocities below are measured from this pose.
    _previousPosition = Position();
    _previousRotation = Rotation();
    // The velocity that covers the distance in one step: 0.5 units with dt 0.02 needs 25 units/s.
    // `dt` must not be zero.
    if (_moving) _body->SetLinearVelocity(ToMetres((_moveTarget - _previousPosition) / dt));
    // The difference is taken as it stands: from 350, a target of 370 turns on by 20 degrees and a
    // target of 10 turns back by 340.
    if (_turning) _body->SetAngularVelocity(ToRadians((_turnTarget - _previousRotation) / dt));
    if (_moving || _turning) _body->SetAwake(true);
}

void PhysicsBody::AfterStep() {
    if (!_moving && !_turning) return;
    // Both are restored even if only one was asked for, so what contacts did to the velocity
    // during this step is dropped.
    _body->SetLinearVelocity(ToMetres(_velocityBeforeMove));
    _body->SetAngularVelocity(ToRadians(_spinBeforeMove));
    _moving = _turning = false;
}
