#include "flight/pip/EnvironmentRaycaster.h"

namespace {
struct RayPlan {
    Vec2 direction;
    bool axis;
};
// List order matters: the force model averages over it and the named rays are looked up in it.
constexpr std::array<RayPlan, 8> kRays{{{{0, 1}, true},
                                        {{1, 1}, false},
                                        {{1, 0}, true},
                                        {{-1, 1}, false},
                                        {{-1, 0}, true},
                                        {{-1, -1}, false},
                                        {{1, -1}, false},
                                        {{0, -1}, true}}};
}  // namespace

// The first cast comes at start, so that a pip held on the ground before the first physics step
// already sees the ground.
void EnvironmentRaycaster::OnStart() {
    if (rayInformation.empty()) CastRays();
}

void EnvironmentRaycaster::MakeRays() {
    RB2D = Object().GetComponent<Rigidbody2D>();
    // A ray does not hit the collider it starts in, but another pip on the same layer it would.
    if (Object().Layer() >= 0 && Object().Layer() < 32) mask &= ~(1u << Object().Layer());
    rayInformation.clear();
    rayInformation.reserve(kRays.size());
    for (const RayPlan& plan : kRays)
        rayInformation.emplace_back(plan.direction, plan.axis ? RayDistance * 2 : RayDistance, mask);
}

void EnvironmentRaycaster::NameRays() {
    for (RayInformation& ray : rayInformation) {
        if (ray.direction == Vec2(0, -1)) groundRay = &ray;
        if (ray.direction == Vec2(1, 0)) rightRay = &ray;
        if (ray.direction == Vec2(-1, 0)) leftRay = &ray;
        if (ray.direction == Vec2(0, 1)) topRay = &ray;
    }
}

Vec2 EnvironmentRaycaster::Origin() const {
    if (RB2D && RB2D->Body()) return RB2D->BodyPosition();
    return Vec2(Object().Position());
}

void EnvironmentRaycaster::CastRays() {
    if (rayInformation.empty()) MakeRays();
    Vec2 origin = Origin();
    Vec2 velocity = RB2D && RB2D->Body() ? RB2D->Velocity() : Vec2(0);
    bool hitTriggers = Physics2D::queriesHitTriggers;
    Physics2D::queriesHitTriggers = false;
    for (RayInformation& ray : rayInformation) ray.CastRay(origin, velocity);
    Physics2D::queriesHitTriggers = hitTriggers;
    NameRays();
}
