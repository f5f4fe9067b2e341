/*
 * Copies the flown pip's tuning and present state into plain values, then moves that state on one
 * time step at a time without touching the pip. Of supplies the constants, Now the starting State,
 * and Step rewrites the State it is given, so a caller can try many presses from the same start.
 * Step leaves the model unchanged.
 */
#include "drive/FlightModel.h"

#include <algorithm>

#include "flight/pip/FlightControlled.h"
#include "platform/Physics2D.h"

namespace {
constexpr float kRampTime = 0.33f;  // as the force model: seconds the thrust ramps over
}

FlightModel FlightModel::Of(const FlightControlled& pip) {
    FlightModel m;
    if (const FlightSettings* s = pip.flightSettings) {
        m.forceX = s->s_inputforce_X;
        m.forceY = s->s_inputforce_Y;
        m.intensity = s->f_absoluteForceIntensity;
        m.dropSpeed = s->p_DropSpeed;
        m.dropCurveTime = s->p_DropSpeedCurveTime;
        // Borrowed, like the press ramp below: the settings and the force must outlive the model.
        m.dropCurve = &s->p_DropSpeedCurve;
        m.maxVelocity = s->f_MaxVelocity;
        m.energyMax = s->e_energy;
        m.rechargeSpeed = s->e_energyRechargeSpeed;
        m.drag = s->p_LinearDrag;
    }
    m.energyFrozen = pip.disableEnergy;
    if (const Rigidbody2D* body = pip.RB2d.Get()) {
        m.mass = body->mass;
        m.gravity = Physics2D::gravity * body->gravityScale;
    }
    if (const CharacterForce_absolute2Finger* force = pip.force.Get()) {
        m.pressRamp = &force->ForceIncrease;
        m.bothPushesDown = force->doubleTouchForceDown;
    }
    return m;
}

FlightModel::State FlightModel::Now(const FlightControlled& pip) {
    State s;
    if (const Rigidbody2D* body = pip.RB2d.Get()) {
        s.position = body->BodyPosition();
        s.velocity = body->Velocity();
    }
    if (const PipInput* input = pip.pipInput.Get()) {
        s.pressTime = input->input_PressTime;
        s.restTime = input->input_NoPressTime;
    }
    s.energy = pip.currentEnergy;
    s.facing = pip.characterDirection.x < 0 ? -1.0f : 1.0f;
    return s;
}

void FlightModel::Step(State& s, Thrust thrust, float dt) const {
    const bool touched = thrust != Thrust::None;
    // A finger held with no energy left counts as falling: restTime grows, and the recharge below
    // waits until the finger lifts.
    const bool pushing = touched && s.energy > 0;
    if (thrust == Thrust::Left) s.facing = -1;
    if (thrust == Thrust::Right) s.facing = 1;

    Vec2 f(0);
    if (pushing) {
        if (thrust == Thrust::Both)
            f = Vec2(0, (bothPushesDown ? -2.25f : 1.5f) * forceY * intensity);
        else
            f = Vec2(forceX, forceY) * intensity;
        if (s.pressTime < kRampTime && pressRamp) f *= pressRamp->Evaluate(s.pressTime * 3);
        f.x *= s.facing;
    } else {
        float t = dropCurveTime != 0 ? s.restTime / dropCurveTime : 0.0f;
        float curve = dropCurve ? dropCurve->Evaluate(t) : 1.0f;
        // The downward force grows with the square of the speed, whichever way the pip moves.
        f = Vec2(0, -(dropSpeed * curve + glm::dot(s.velocity, s.velocity)));
    }
    float speed = glm::length(s.velocity);
    if (speed > maxVelocity && speed > 0) {
        // Over the cap the force is scaled down and a pull against the motion added: at speed 100
        // with a cap of 70, r is 0.7, so f keeps 70% and the brake of 30 becomes about 43. A cap
        // of zero leaves only the brake, which avoids dividing by zero.
        Vec2 brake = s.velocity / speed * (speed - maxVelocity);
        float r = maxVelocity / speed;
        f = r > 0 ? f * r - brake / r : -brake;
    }
    s.velocity += dt * (f / mass + gravity);
    s.velocity *= 1.0f / (1.0f + dt * drag);
    s.position += dt * s.velocity;

    if (pushing) {
        s.pressTime += dt;
        s.restTime = 0;
        if (!energyFrozen) s.energy = std::max(0.0f, s.energy - dt);
    } else {
        s.pressTime = 0;
        s.restTime += dt;
        if (!touched && !energyFrozen && s.energy < energyMax) s.energy += rechargeSpeed * dt;
    }
}
