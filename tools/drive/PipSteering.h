#pragma once
// Chooses the fingers for the next moment: it tries each way of pressing (no finger, one held, one
// pulsed as a player taps to fly level or to hover) on the flight model over a short look ahead,
// scores how well each follows the route at the wanted pace while keeping clear of walls and hazards,
// and presses as the best one says. The pulses keep time with a clock of their own, so that what is
// tried now is what goes on being pressed; asked again every frame from the pip's real position and
// velocity, it corrects itself as it goes.
#include <array>

#include "drive/FlightModel.h"
#include "drive/FlightRoute.h"
#include "drive/NavGrid.h"

class PipSteering {
public:
    struct Goal {
        float pace = 30;             // units/s along the route
        float arriveSpeed = 6;       // units/s wanted at the route's end
        float wall = 4.5f;           // units of clearance below which the look ahead is penalised
        float hazard = 9;            // the same for hazards
        float hitSpeed = 38;         // units/s: touching a wall faster than this is a hard hit
        float energyReserve = 0.4f;  // seconds of thrust to keep
    };

    PipSteering(const NavGrid& grid, const FlightModel& model) : _grid(grid), _model(model) {}

    /// What is tried: `on` pressed for `duty` of every pulse and `off` for the rest (a duty of 1
    /// holds `on`). A finger that stays down through the change keeps its push ramped up.
    struct Plan {
        Thrust on = Thrust::None;
        Thrust off = Thrust::None;
        float duty = 1;
    };
    /// Seconds of one pulse.
    static constexpr float kPulse = 0.3f;
    /// The choice for now, `clock` seconds into the flight; `along` is how far along the route the pip
    /// was last found, and is updated.
    Thrust Choose(const FlightModel::State& now, const FlightRoute& route, float& along, const Goal& goal,
                  double clock);
    /// The score of a plan started at `clock` (lower is better); for tests and tuning.
    float Score(const FlightModel::State& now, const FlightRoute& route, float along, const Plan& plan,
                const Goal& goal, double clock) const;
    static Thrust PressedAt(const Plan& plan, double clock);

    Thrust Last() const { return _last; }

    /// Steps of the look ahead.
    static constexpr int kSteps = 30;

private:
    /// Where a look ahead stands after some of its steps, and what they cost so far.
    struct Sample {
        FlightModel::State state;
        float cost = 0;
        float at = 0;   // along the route
        float off = 0;  // units from it
        Vec2 wanted{0};
    };
    using Presses = std::array<Thrust, kSteps>;
    using Trail = std::array<Sample, kSteps + 1>;
    static void PressesOf(const Plan& plan, double clock, Presses& out);
    /// The score of pressing `presses` from `trail[0]`; `trail[1..kept]` already hold the steps
    /// of an earlier look ahead that pressed the same so far, and the rest are filled in.
    float Rollout(const FlightRoute& route, const Presses& presses, int kept, Trail& trail,
                  const Goal& goal) const;

    const NavGrid& _grid;
    const FlightModel& _model;
    Thrust _last = Thrust::None;
};
