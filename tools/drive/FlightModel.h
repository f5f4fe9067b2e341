#pragma once
// A quick stand-in for the flown pip: the forces the game applies each physics step for a choice of
// fingers (none, left of the pip, right of it, both sides), the press ramp, the fall that grows the
// longer no finger is down, the speed cap, drag and energy (held in an energy zone). It leaves out the
// cushion of the pip's rays and pads' pushes, which the steering makes up for by looking again every frame.
#include <cstdint>

#include "platform/Math.h"

class Curve;
class FlightControlled;

enum class Thrust : uint8_t { None, Left, Right, Both };

class FlightModel {
public:
    struct State {
        Vec2 position{0};
        Vec2 velocity{0};
        float pressTime = 0;  // seconds the finger has been down with energy
        float restTime = 0;   // seconds without a finger (or without energy)
        float energy = 0;     // seconds of thrust left
        float facing = 1;     // +1 right, -1 left
    };

    /// The tuning of `pip` as it flies now (its mass and drag included).
    static FlightModel Of(const FlightControlled& pip);
    /// The state of `pip` now.
    static State Now(const FlightControlled& pip);

    void Step(State& s, Thrust thrust, float dt) const;

    float mass = 50, drag = 2;
    Vec2 gravity{0, -9.81f};
    float forceX = 6000, forceY = 2600, intensity = 1;
    float dropSpeed = 1400, dropCurveTime = 1;
    float maxVelocity = 70;
    float energyMax = 3, rechargeSpeed = 1.5f;
    /// In an energy zone: the energy is neither spent nor recharged.
    bool energyFrozen = false;
    bool bothPushesDown = false;
    const Curve* dropCurve = nullptr;  // over 0..1 of dropCurveTime
    const Curve* pressRamp = nullptr;  // over 0..1 of the first third of a second
};
