#pragma once
// A body in the physics world: where its colliders are, how it moves. Positions are world units,
// angles degrees counter-clockwise, velocities units/s and degrees/s, mass kg, forces kg*units/s^2.
// Owned by the world; the pointer stays valid until the world is told to destroy it.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

class b2Body;
class PhysicsWorld;
class PhysicsCollider;

enum class BodyKind { Static, Kinematic, Dynamic };

/// Force: applied over the coming step (dv = F / m * dt). Impulse: changes the velocity at once (dv = F / m).
enum class ForceMode { Force, Impulse };

class PhysicsBody {
public:
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyKind Kind() const { return _kind; }
    /// Static and kinematic bodies keep no velocity from forces; switching kind wakes the body.
    void SetKind(BodyKind kind);

    Vec2 Position() const;
    float Rotation() const;
    /// Teleports: no sweep, no interpolation from the old place. Non-finite input is refused.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetPose(Vec2 position, float degrees);

    /// Moves to `position` over the next step by velocity, so that what it pushes is pushed and
    /// triggers see it pass; the velocity it had is restored after that step.
    void MoveTo(Vec2 position);
    void RotateTo(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// kg. The spin inertia follows the colliders' shape, scaled to this mass.
    float Mass() const { return _mass; }
    void SetMass(float kg);
    /// Per second, as 1 / (1 + dt * drag) each step.
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);
    /// Swept against moving bodies too, not only against still ones (always swept against those).
    bool Continuous() const { return _continuous; }
    void SetContinuous(bool continuous);
    /// Off: the body and its colliders take no part at all, their contacts and overlaps end.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    bool Awake() const;
    void SetAllowSleep(bool allow);

    /// Only dynamic bodies take forces, as the solver does; others ignore them.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    /// kg*units^2/s^2 (an impulse kg*units^2/s), counter-clockwise.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Between the pose before the last step (0) and after it (1), for drawing between steps.
    Vec2 InterpolatedPosition(float alpha) const;
    float InterpolatedRotation(float alpha) const;

    const std::vector<PhysicsCollider*>& Colliders() const { return _colliders; }
    PhysicsWorld& World() const { return _world; }
    bool IsAlive() const { return _body != nullptr; }

    /// Free for the owner, such as a reference to the object that carries the body.
    uint64_t userData = 0;

private:
    friend class PhysicsWorld;
    friend class PhysicsCollider;
    PhysicsBody(PhysicsWorld& world, BodyKind kind, Vec2 position, float degrees);
    ~PhysicsBody();

    void ApplyMass();
    void BeforeStep(float dt);
    void AfterStep();
    bool Refuse(Vec2 value, const char* what) const;
    bool Refuse(float value, const char* what) const;

    PhysicsWorld& _world;
    b2Body* _body = nullptr;
    std::vector<PhysicsCollider*> _colliders;
    BodyKind _kind;
    float _mass = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    float _gravityScale = 1;
    bool _fixedRotation = false;
    bool _continuous = false;
    bool _simulated = true;

    Vec2 _previousPosition{0};
    float _previousRotation = 0;

    // A pending MoveTo/RotateTo and the velocity to give back after the step that performs it.
    bool _moving = false, _turning = false;
    Vec2 _moveTarget{0};
    float _turnTarget = 0;
    Vec2 _velocityBeforeMove{0};
    float _spinBeforeMove = 0;
};
