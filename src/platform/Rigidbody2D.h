#pragma once
// Makes its object a body of the 2D physics: colliders on it and below it move with it. Dynamic bodies
// are moved by the solver and write their object's placement after each step (drawn in between steps
// from the last two poses); kinematic and static bodies follow their object. Moving the object by code
// or by a tween teleports the body there. Units: world units, degrees, seconds, kg.
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class PhysicsBody;

ENUM(BodyType2D, Dynamic, Kinematic, Static)
/// Force: spread over the coming step. Impulse: a change of momentum at once.
ENUM(ForceMode2D, Force, Impulse)

class Rigidbody2D : public SceneComponent {
public:
    static void Describe(Type<Rigidbody2D>& type);

    // Settings; written directly (by content or the driver) they apply at the next step.
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1;             // kg
    float linearDrag = 0;       // per second
    float angularDrag = 0.05f;  // per second
    float gravityScale = 1;
    bool fixedRotation = false;
    /// Swept against other moving bodies as well; against still ones it always is.
    bool continuous = false;
    /// Off: no part in physics at all; its contacts and overlaps end.
    bool simulated = true;
    /// Drawn between steps; off, the object jumps from step to step.
    bool interpolate = true;
    /// State as of the last step, for content and the driver; a value written here is given to the
    /// body at the next step. Code uses Velocity() and SetVelocity(), which are current.
    Vec2 velocity{0};
    float angularVelocity = 0;  // degrees per second

    bool IsKinematic() const { return bodyType == BodyType2D::Kinematic; }
    void SetKinematic(bool kinematic);
    void SetBodyType(BodyType2D type);
    void SetMass(float kg);
    void SetLinearDrag(float drag);
    void SetGravityScale(float scale);
    void SetSimulated(bool on);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's own pose (the object may show an interpolated one).
    Vec2 BodyPosition() const;
    float BodyRotation() const;
    /// Teleports the body and its object.
    void SetBodyPosition(Vec2 position);
    void SetBodyRotation(float degrees);

    /// Only dynamic bodies take forces. kg*units/s^2, or kg*units/s as an impulse.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAt(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// kg*units^2/s^2 (impulse kg*units^2/s), counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves there over the next step by velocity, pushing what is in the way.
    void MoveTo(Vec2 position);
    void RotateTo(float degrees);

    /// For the physics system; null while the component is not active.
    PhysicsBody* Body() const { return _body; }
    /// Moves on whenever any body is made or given back, so that a collider standing on its own
    /// need not look up its parents for one at every step.
    static uint32_t BodyChanges();

    ~Rigidbody2D() override;

private:
    friend class PhysicsSystem;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    /// Settings to the engine, and the object's placement when something else moved it.
    void BeforeStep();
    void AfterStep();
    void ShowBetweenSteps(float alpha);
    void Release();

    PhysicsBody* _body = nullptr;
    uint32_t _seenVersion = 0;  // the object's placement as last written or read by physics
    Vec2 _toldVelocity{0};      // the state fields as last written from the body, to see writes
    float _toldSpin = 0;
    void TellState();
};
