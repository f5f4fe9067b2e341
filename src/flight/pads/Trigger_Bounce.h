#pragma once
// A bounce pad (a mushroom and the like): the flying pip that hits it is bounced along the pad's set
// direction with the pad's strength, the drawn pad wobbles, and the pad rests about a second before it
// bounces again. With VariableUpDownDirection the vertical sense follows the side the pip comes from:
// hit from below it pushes down, hit from above it pushes up.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;

class Trigger_Bounce : public SceneComponent {
public:
    static void Describe(Type<Trigger_Bounce>& type);

    void ReactivateBounce() { CanBounce = true; }
    /// Lets the run's pip bounce off things again.
    void EnableCharacterBounce();
    /// The collider back on, and the pad armed once its rest is over.
    void SetTrigger();
    /// An endless gentle wobble, for pads that breathe on their own.
    void EnableAutoBounce();
    /// wDirection from BounceDirection and the pad's rotation.
    void CalculateDirection();

    Ref<SceneObject> graphic;  // the drawn pad that wobbles
    bool CanBounce = true;
    bool VariableUpDownDirection = true;
    float BounceStrenght = 2000;
    float ScaleFactor = 6000;    // strength per unit of wobble
    float BounceDirection = 90;  // degrees in the pad's frame from its up; 90 points to its -x
    Vec3 direction{0};           // not read
    Vec3 wDirection{0};          // world direction of the bounce
    Ref<Collider2D> localCollider;
    bool AutoBounce = false;  // not read
    bool PreventVelocityCollision = false;
    Vec3 rotationValue{0};     // not read
    double _bouncedAt = -1e9;  // game time of the last bounce

    static constexpr float kRestTime = 1;       // seconds
    static constexpr float kRestSlack = 0.05f;  // a wobble that ends a frame early still re-arms
    static constexpr float kMaxWobble = 0.25f;
    static constexpr float kSoundStrength = 1000;  // pads above it sound

private:
    void OnCreate() override;
    void OnStart() override { CalculateDirection(); }
    void OnContactBegin(const Contact2D& contact) override;
    void FindGraphic();
};
