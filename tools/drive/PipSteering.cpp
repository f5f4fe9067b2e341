#include "drive/PipSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
constexpr float kStep = 0.03f;   // seconds per step of the look ahead
constexpr int kSteps = 30;       // 0.9 s ahead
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

float PipSteering::Score(const FlightModel::State& now, const FlightRoute& route, float along,
                         const Plan& plan, const Goal& goal, double clock) const {
    FlightModel::State s = now;
    float cost = 0;
    const float end = route.Length();
    float at = along;
    Vec2 wanted(0);
    float off = 0;
    for (int k = 1; k <= kSteps; ++k) {
        _model.Step(s, PressedAt(plan, clock + (k - 1) * kStep), kStep);

        // Where the pip should be heading from here: a point a little further along the route, at
        // the pace, slowing towards the route's end.
        FlightRoute::Projection p = route.Project(s.position, std::max(0.0f, at - kBackTrack), at + kWindow);
        at = p.along;
        off = p.distance;
        Vec2 ahead = route.PointAt(std::min(end, at + kLookAhead));
        Vec2 toward = ahead - s.position;
        float remaining = glm::length(route.Goal() - s.position);
        float pace = std::min(goal.pace, goal.arriveSpeed + kBrake * remaining);
        float len = glm::length(toward);
        wanted = len > 1e-4f ? toward / len * pace : Vec2(0);
        cost += (glm::length(s.velocity - wanted) * kVelocityWeight + off) * kStep;

        float speed = glm::length(s.velocity);
        float wall = _grid.Clearance(s.position);
        float hazard = _grid.HazardClearance(s.position);
        if (wall < goal.wall) cost += 40 * (goal.wall - wall) * (goal.wall - wall) * kStep;
        if (wall < kTouching && speed > goal.hitSpeed) cost += 400 * kStep;
        if (hazard < goal.hazard) cost += 80 * (goal.hazard - hazard) * (goal.hazard - hazard) * kStep;
        if (hazard < kTouching) cost += 4000 * kStep;
        if (speed > kFastSpeed) cost += 2 * (speed - kFastSpeed) * kStep;
    }
    // What is left to go along the route at the end of the look ahead: the progress made.
    cost += glm::length(s.velocity - wanted) * kVelocityWeight * 0.3f + (end - at) * kProgressWeight + off;
    if (s.energy < goal.energyReserve) cost += 20 * (goal.energyReserve - s.energy);
    if (PressedAt(plan, clock) != _last) cost += 0.1f;
    return cost;
}

Thrust PipSteering::Choose(const FlightModel::State& now, const FlightRoute& route, float& along,
                           const Goal& goal, double clock) {
    along = route.Project(now.position, std::max(0.0f, along - kBackTrack)).along;
    Plan best{Thrust::None, Thrust::None, 1};
    float lowest = std::numeric_limits<float>::max();
    auto consider = [&](const Plan& plan) {
        float c = Score(now, route, along, plan, goal, clock);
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
