#pragma once
// The one force that moves the flown pip each physics step: thrust towards the facing (straight up or
// down on a two-sided touch), a fall force when not thrusting, a cushion or sticking force from the
// environment rays, a brake above the speed cap and the fading push of a strong bounce. It also sets
// the body's drag near the ground and mirrors the model when the facing changes.
#include "flight/pip/ISpecial.h"
#include "platform/Curve.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneComponent.h"

class FlightControlled;

class CharacterForce_absolute2Finger : public SceneComponent {
public:
    static void Describe(Type<CharacterForce_absolute2Finger>& type) {
        type.FIELD(AbsoluteForce).FIELD(currentSpeed).FIELD(breakSpeed).FIELD(normalisedVelocity);
        type.FIELD(brakeVelocity).FIELD(ISSLIDING).FIELD(doubleTouchForceDown);
        type.FIELD(AntiCollisionForceVelocityMultiplyer).FIELD(ForceIncrease);
        type.FIELD(returnAntiCollisionForceVector).FIELD(AntiCollisionVectorCurve).FIELD(_bounceTimer);
        type.FIELD(_bounceForce).FIELD(_bounceforceFalloff).FIELD(previousDirection);
        type.ACTION(AddForce).ACTION(FlipDirection).ACTION(BounceForce);
    }

    /// One physics step of the model.
    void AddForce();
    Vec2 GetAbsoluteForce() const { return AbsoluteForce; }
    Vec2 AddAbsoluteForce() const;
    Vec2 AddFallForce();
    Vec2 AddAntiCollisionForce();
    bool IsSliding() const;
    /// A pad's push: half of it at once; from 5000 on it also keeps pushing, fading, for a second.
    void BounceForce(Vec2 force);
    void FlipDirection();

    Ref<FlightControlled> flightControl;
    Ref<Rigidbody2D> RB2d;
    Vec2 AbsoluteForce{0};
    float currentSpeed = 0;
    float breakSpeed = 0;
    Vec2 normalisedVelocity{0};
    Vec2 brakeVelocity{0};
    /// Sliding along the ground this step; no energy is spent meanwhile.
    bool ISSLIDING = false;
    /// A two-sided touch pushes down instead of up.
    bool doubleTouchForceDown = false;
    /// Scale of the ray force against speed, over 0..1.
    Curve AntiCollisionForceVelocityMultiplyer;
    /// Ramp of the thrust over the first third of a second of a press, over 0..1.
    Curve ForceIncrease;
    Ref<ISpecial> characterSpecial;
    Vec2 returnAntiCollisionForceVector{0};
    /// Weight of one ray against its closeness, over 0..1.
    Curve AntiCollisionVectorCurve;
    float _bounceTimer = 0;  // 1 after a strong bounce, down to 0 over a second of steps
    Vec2 _bounceForce{0};
    /// Fade of the bounce force against elapsed bounce time, over 0..1.
    Curve _bounceforceFalloff;
    Vec2 previousDirection{1, 0};

private:
    void OnCreate() override;
    bool SpecialOn() const;
};
