#include "drive/PipSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
constexpr float kStep = 0.03f;   // seconds per step of the look ahead: 0.9 s in all
constexpr float kPipRadius = 3;  // units; the pip's circle
constexpr float kTouching = kPipRadius + 0.4f;
constexpr float kFastSpeed = 55;  // units/s beyond which speed itself costs
constexpr float kProgressWeight = 0.5f;
constexpr float kLookAhead = 10;  // units along the route the pip steers for
constexpr float kWindow = 70;     // units along the route a look ahead can cover
constexpr float kBrake = 1.5f;    // units/s of wanted speed per unit left to go
constexpr float kVelocityWeight = 0.5f;
constexpr float kBackTrack = 8;  // units the pip may be found behind where it was last
constexpr std::array<Thrust, 4> kChoices{Thrust::None, Thrust::Left, Thrust::Right, Thrust::Both};
constexpr std::array<float, 3> kDuties{0.7f, 0.5f, 0.3f};
}  // namespace

Thrust PipSteering::PressedAt(const Plan& plan, double clock) {
    if (plan.duty >= 1) return plan.on;
    double phase = std::fmod(clock, static_cast<double>(kPulse)) / kPulse;
    return phase < plan.duty ? plan.on : plan.off;
}

void PipSteering::PressesOf(const Plan& plan, double clock, Presses& out) {
    for (int k = 1; k <= kSteps; ++k)
        out[static_cast<size_t>(k - 1)] = PressedAt(plan, clock + (k - 1) * kStep);
}

float PipSteering::Rollout(const FlightRoute& route, const Presses& presses, int kept, Trail& trail,
                           const Goal& goal) const {
    const float end = route.Length();
    Sample x = trail[static_cast<size_t>(kept)];
    FlightModel::State& s = x.state;
    for (int k = kept + 1; k <= kSteps; ++k) {
        _model.Step(s, presses[static_cast<size_t>(k - 1)], kStep);

        // Where the pip should be heading from here: a point a little further along the route, at
        // the pace, slowing towards the route's end.
        FlightRoute::Projection p =
            route.Project(s.position, std::max(0.0f, x.at - kBackTrack), x.at + kWindow);
        x.at = p.along;
        x.off = p.distance;
        Vec2 ahead = route.PointAt(std::min(end, x.at + kLookAhead));
        Vec2 toward = ahead - s.position;
        float remaining = glm::length(route.Goal() - s.position);
        float pace = std::min(goal.pace, goal.arriveSpeed + kBrake * remaining);
        float len = glm::length(toward);
        x.wanted = len > 1e-4f ? toward / len * pace : Vec2(0);
        x.cost += (glm::length(s.velocity - x.wanted) * kVelocityWeight + x.off) * kStep;

        float speed = glm::length(s.velocity);
        const NavGrid::Index2 cell = _grid.CellAt(s.position);
        float wall = _grid.Clearance(cell);
        float hazard = _grid.HazardClearance(cell);
        if (wall < goal.wall) x.cost += 40 * (goal.wall - wall) * (goal.wall - wall) * kStep;
        if (wall < kTouching && speed > goal.hitSpeed) x.cost += 400 * kStep;
        if (hazard < goal.hazard) x.cost += 80 * (goal.hazard - hazard) * (goal.hazard - hazard) * kStep;
        if (hazard < kTouching) x.cost += 4000 * kStep;
        if (speed > kFastSpeed) x.cost += 2 * (speed - kFastSpeed) * kStep;
        trail[static_cast<size_t>(k)] = x;
    }
    // What is left to go along the route at the end of the look ahead: the progress made.
    float cost = x.cost;
    cost +=
        glm::length(s.velocity - x.wanted) * kVelocityWeight * 0.3f + (end - x.at) * kProgressWeight + x.off;
    if (s.energy < goal.energyReserve) cost += 20 * (goal.energyReserve - s.energy);
    if (presses[0] != _last) cost += 0.1f;
    return cost;
}

float PipSteering::Score(const FlightModel::State& now, const FlightRoute& route, float along,
                         const Plan& plan, const Goal& goal, double clock) const {
    Presses presses;
    PressesOf(plan, clock, presses);
    Trail trail;
    trail[0] = {now, 0, along, 0, Vec2(0)};
    return Rollout(route, presses, 0, trail, goal);
}

Thrust PipSteering::Choose(const FlightModel::State& now, const FlightRoute& route, float& along,
                           const Goal& goal, double clock) {
    along = route.Project(now.position, std::max(0.0f, along - kBackTrack)).along;
    Plan best{Thrust::None, Thrust::None, 1};
    float lowest = std::numeric_limits<float>::max();
    // Plans tried one after another often press the same for their first steps: those steps are
    // taken once, and each look ahead goes on from where it parts from the one before.
    Trail trail;
    trail[0] = {now, 0, along, 0, Vec2(0)};
    Presses before{}, presses;
    int known = 0;  // steps of `before` held in trail
    auto consider = [&](const Plan& plan) {
        PressesOf(plan, clock, presses);
        int kept = 0;
        while (kept < known && presses[static_cast<size_t>(kept)] == before[static_cast<size_t>(kept)])
            ++kept;
        float c = Rollout(route, presses, kept, trail, goal);
        before = presses;
        known = kSteps;
        if (c < lowest) lowest = c, best = plan;
    };
    for (Thrust on : kChoices) {
        consider({on, on, 1});
        for (Thrust off : kChoices)
            if (off != on && on != Thrust::None)
                for (float duty : kDuties) consider({on, off, duty});
    }
    _last = PressedAt(best, clock);
    return _last;
}
