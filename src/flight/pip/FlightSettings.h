/*
 * Keeps a pip's flight tuning as plain data: Describe ties each member to the asset's type, and
 * the getters hand the values out without checking or converting them. The members are public and
 * the object is shared, so a write through one holder reaches every other; code in play reads
 * through the getters. The pip takes e_energy as its full charge, or 0 when it has no tuning at
 * all. The catalogue and the two marker components after it hold no state of their own.
 */
#pragma once
// One pip's flight tuning, shared read-only by every component of that pip. Positions are world units,
// speeds units per second, forces kg*units/s^2 for the body's mass. Many fields belong to the asset's
// layout only and change nothing in play; they are kept so that authored assets load unchanged.
#include "platform/Curve.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"

class FlightSettings : public DataAsset {
public:
    // A new tuning value needs an entry here as well as a member, since the type knows only the
    // members listed.
    static void Describe(Type<FlightSettings>& type) {
        type.Base<DataAsset>();
        type.FIELD(p_Mass).FIELD(p_LinearDrag).FIELD(s_inputforce_X).FIELD(s_inputforce_Y);
        type.FIELD(p_DropSpeed).FIELD(p_DropSpeedCurve).FIELD(p_DropSpeedCurveTime).FIELD(f_MaxVelocity);
        type.FIELD(f_useAbsoluteForce).FIELD(f_absoluteForceIntensity).FIELD(f_useRelativeForce);
        type.FIELD(f_RelativeForceIntensity).FIELD(useBlendRelativeToAbsolute);
        type.FIELD(blendRelativeToAbsoluteTime).FIELD(blendRelativeToAbsoluteCurve);
        type.FIELD(r_rotateCurve).FIELD(r_rotateBack_Curve).FIELD(r_rotatetoground_Curve);
        type.FIELD(r_rotateFromUpPosition).FIELD(r_rotateFromIntention);
        type.FIELD(o_LosePickupVelocity).FIELD(o_MaxPickupCarryAmount).FIELD(o_WeightIncreasePerPickup);
        type.FIELD(b_Speed).FIELD(b_Direction).FIELD(b_PauseTime).FIELD(b_ToSwipeDistane);
        type.FIELD(o_Salto_Time).FIELD(rotation_MaxAngle).FIELD(e_useEnergy).FIELD(e_useRecharge);
        type.FIELD(e_energy).FIELD(e_energyRechargeSpeed);
    }

    float P_Mass() const { return p_Mass; }
    float P_LinearDrag() const { return p_LinearDrag; }
    float S_inputforce_X() const { return s_inputforce_X; }
    float S_inputforce_Y() const { return s_inputforce_Y; }
    float P_DropSpeed() const { return p_DropSpeed; }
    // The curve getters return references into the asset, so a caller that keeps one must not
    // outlive the tuning.
    const Curve& P_DropSpeedCurve() const { return p_DropSpeedCurve; }
    float P_DropSpeedCurveTime() const { return p_DropSpeedCurveTime; }
    float F_MaxVelocity() const { return f_MaxVelocity; }
    bool F_UseAbsoluteForce() const { return f_useAbsoluteForce; }
    float F_absoluteForceIntensity() const { return f_absoluteForceIntensity; }
    bool F_UseRelativeForce() const { return f_useRelativeForce; }
    float F_RelativeForceIntensity() const { return f_RelativeForceIntensity; }
    bool UseBlendRelativeToAbsolute() const { return useBlendRelativeToAbsolute; }
    float BlendRelativeToAbsoluteTime() const { return blendRelativeToAbsoluteTime; }
    const Curve& BlendRelativeToAbsoluteCurve() const { return blendRelativeToAbsoluteCurve; }
    const Curve& R_rotateCurve() const { return r_rotateCurve; }
    const Curve& R_rotateBackCurve() const { return r_rotateBack_Curve; }
    const Curve& R_rotatetoground_Curve() const { return r_rotatetoground_Curve; }
    const Curve& R_rotateFromUpPosition() const { return r_rotateFromUpPosition; }
    const Curve& R_rotateFromIntention() const { return r_rotateFromIntention; }
    // Compare this with a squared speed, without taking a root: a velocity of (3, 1) gives 9 + 1 =
    // 10, level with the default, while (2, 2) gives 8 and stays below. Doubling the speed it
    // stands for means four times the value, 40 instead of 10.
    float O_LosePickupVelocity() const { return o_LosePickupVelocity; }
    int O_MaxPickupCarryAmount() const { return o_MaxPickupCarryAmount; }
    float O_WeightIncreasePerPickup() const { return o_WeightIncreasePerPickup; }
    float B_Speed() const { return b_Speed; }
    Vec2 B_Direction() const { return b_Direction; }
    float B_PauseTime() const { return b_PauseTime; }
    // Reads b_ToSwipeDistane; the member's spelling differs from the getter's and is the one
    // registered in Describe.
    float B_ToSwipeDistance() const { return b_ToSwipeDistane; }
    float O_SaltoTime() const { return o_Salto_Time; }
    float Rotation_MaxAngle() const { return rotation_MaxAngle; }
    bool E_useEnergy() const { return e_useEnergy; }
    bool E_useRecharge() const { return e_useRecharge; }
    float E_energy() const { return e_energy; }
    float E_energyRechargeSpeed() const { return e_energyRechargeSpeed; }

    // Mass, drag and both input forces start at zero, so a tuning that sets none of them offers no
    // input force.
    float p_Mass = 0;  // kg
    float p_LinearDrag = 0;
    float s_inputforce_X = 0;
    float s_inputforce_Y = 0;
    float p_DropSpeed = 500;
    /// Scales the drop force against the time since the finger left, over p_DropSpeedCurveTime.
    Curve p_DropSpeedCurve;
    // Sets how long the curve above lasts: with 1, half a second after the finger left lies
    // halfway along it, and with 2 only a quarter of the way.
    float p_DropSpeedCurveTime = 1;  // seconds
    float f_MaxVelocity = 3000;
    bool f_useAbsoluteForce = true;
    float f_absoluteForceIntensity = 1;
    // Independent of f_useAbsoluteForce: both flags start on, so the two are not an either-or
    // choice.
    bool f_useRelativeForce = true;
    float f_RelativeForceIntensity = 1;
    bool useBlendRelativeToAbsolute = true;
    float blendRelativeToAbsoluteTime = 1;
    Curve blendRelativeToAbsoluteCurve;
    Curve r_rotateCurve;
    Curve r_rotateBack_Curve;
    Curve r_rotatetoground_Curve;
    Curve r_rotateFromUpPosition;
    Curve r_rotateFromIntention;
    /// A squared speed: 10 means about 3.16 units/s.
    float o_LosePickupVelocity = 10;
    int o_MaxPickupCarryAmount = 10;
    float o_WeightIncreasePerPickup = 10;
    float b_Speed = 0;
    Vec2 b_Direction{0};
    float b_PauseTime = 2;
    float b_ToSwipeDistane = 0.75f;
    float o_Salto_Time = 1;
    float rotation_MaxAngle = 50;  // degrees
    // Energy use and recharge have separate switches, both off by default, so an asset must turn
    // on each one it wants.
    bool e_useEnergy = false;
    bool e_useRecharge = false;
    float e_energy = 100;              // seconds of thrust
    // At the defaults this rate amounts to a full charge of 100 in 2 seconds.
    float e_energyRechargeSpeed = 50;  // energy per second
};

/// Lists of tunings in content; no fields of its own.
class FlightSettings_Catalog : public DataAsset {
public:
    static void Describe(Type<FlightSettings_Catalog>& type) { type.Base<DataAsset>(); }
};

/// Marker components that pip templates carry; they hold nothing and do nothing.
class FlightCharges : public SceneComponent {
public:
    static void Describe(Type<FlightCharges>&) {}
};

// Pip templates refer to this type, so it has to stay even though it has no behaviour.
class FlightPlayback : public SceneComponent {
public:
    static void Describe(Type<FlightPlayback>&) {}
};
