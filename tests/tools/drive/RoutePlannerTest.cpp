#include "drive/RoutePlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drive/FlightModel.h"
#include "drive/PipSteering.h"
#include "platform/Curve.h"

namespace {
// A small closed room, 200 across and 80 high, cut by a wall from the floor up to `wallTop` at x = 100,
// with thorns (a hazard of radius 8) on the floor at x = 50.
struct Room {
    float wallTop = 50;

    static float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
        Vec2 ab = b - a;
        float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t));
    }
    std::vector<std::pair<Vec2, Vec2>> Walls() const {
        return {{{0, 0}, {200, 0}},
                {{200, 0}, {200, 80}},
                {{200, 80}, {0, 80}},
                {{0, 80}, {0, 0}},
                {{100, 0}, {100, wallTop}}};
    }
    NavGrid::Cell Probe(Vec2 c, float r) const {
        if (glm::length(c - Vec2(50, 0)) < 8 + r) return NavGrid::Cell::Hazard;
        for (auto& [a, b] : Walls())
            if (ToSegment(c, a, b) < r) return NavGrid::Cell::Solid;
        return NavGrid::Cell::Free;
    }
    NavGrid Grid() const {
        return NavGrid({-10, -10}, {220, 100}, 1.5f, [this](Vec2 c, float r) { return Probe(c, r); });
    }
};

// The meadow pip's tuning, as the flight model takes it from a pip.
FlightModel Model(const Curve& ramp, const Curve& drop) {
    FlightModel m;
    m.pressRamp = &ramp;
    m.dropCurve = &drop;
    return m;
}
}  // namespace

TEST(NavGridTest, ClassifiesCellsAndMeasuresClearanceToTheNearestWallAndHazard) {
    Room room;
    NavGrid grid = room.Grid();
    struct Case {
        Vec2 at;
        NavGrid::Cell cell;
    };
    const Case cases[] = {
        {{150, 40}, NavGrid::Cell::Free},   // mid-room right
        {{100, 25}, NavGrid::Cell::Solid},  // on the dividing wall
        {{50, 1}, NavGrid::Cell::Hazard},   // on the thorns
        {{50, 30}, NavGrid::Cell::Free},    // above the thorns
        {{20, 40}, NavGrid::Cell::Free},    // near the left wall
        {{100, 53}, NavGrid::Cell::Free},   // just over the wall's top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(grid.At(grid.CellAt(c.at)), c.cell);
        if (c.cell != NavGrid::Cell::Free) {
            EXPECT_EQ(grid.Clearance(c.at), 0);
            continue;
        }
        float wall = 1e9f;
        for (auto& [a, b] : room.Walls()) wall = std::min(wall, Room::ToSegment(c.at, a, b));
        float hazard = glm::length(c.at - Vec2(50, 0)) - 8;
        // Within a cell and the probe's reach.
        EXPECT_NEAR(grid.Clearance(c.at), std::min(wall, hazard), 2);
        EXPECT_NEAR(grid.HazardClearance(c.at), hazard, 2);
    }
}

TEST(RoutePlannerTest, GoesOverTheWallWithRoomAndAvoidsTheThorns) {
    Room room;
    NavGrid grid = room.Grid();
    RoutePlanner planner(grid);
    RoutePlanner::Room need;
    auto route = planner.Plan({20, 10}, {180, 10}, need);
    ASSERT_TRUE(route);
    EXPECT_EQ(route->Points().front(), Vec2(20, 10));
    EXPECT_EQ(route->Goal(), Vec2(180, 10));
    // It must climb through the gap above the wall, and keep its room all along (the ends aside,
    // which lie nearer the floor than the room asks).
    bool crossedHigh = false;
    for (float s = 0; s <= route->Length(); s += 0.5f) {
        Vec2 p = route->PointAt(s);
        if (std::abs(p.x - 100) < 1) crossedHigh = p.y > room.wallTop + need.wall;
        if (glm::length(p - Vec2(20, 10)) < 8 || glm::length(p - Vec2(180, 10)) < 8) continue;
        EXPECT_GE(grid.Clearance(p), need.wall - 0.1f) << p.x << "," << p.y;
        EXPECT_GE(grid.HazardClearance(p), need.hazard - 0.1f) << p.x << "," << p.y;
    }
    EXPECT_TRUE(crossedHigh);
    // Pulled straight, it is not much longer than the way round the wall's top.
    float direct = glm::length(Vec2(100, 56) - Vec2(20, 10)) + glm::length(Vec2(180, 10) - Vec2(100, 56));
    EXPECT_LT(route->Length(), direct * 1.25f);
}

TEST(RoutePlannerTest, FindsNoWayThroughAGapNarrowerThanThePip) {
    Room room;
    room.wallTop = 74;  // a 6-unit gap under the ceiling: the pip needs 9
    NavGrid grid = room.Grid();
    EXPECT_FALSE(RoutePlanner(grid).Plan({20, 40}, {180, 40}, {}));
    // Without the wall's top the way is there.
    room.wallTop = 40;
    NavGrid open = room.Grid();
    EXPECT_TRUE(RoutePlanner(open).Plan({20, 40}, {180, 40}, {}));
}

TEST(FlightModelTest, SteadyThrustAndFreeFallSettleAtTheTuningsSpeeds) {
    Curve ramp = Curve::Linear(0, 0.6f, 1, 1);
    Curve drop = Curve::Linear(0, 0.25f, 1, 1);
    FlightModel m = Model(ramp, drop);
    m.energyMax = 1e9f;
    struct Case {
        Thrust thrust;
        Vec2 speed;  // settled velocity from the forces: thrust / (mass * drag), less gravity's share
    };
    const float g = -m.gravity.y;
    const Case cases[] = {
        {Thrust::Right, {m.forceX / (m.mass * m.drag), (m.forceY / m.mass - g) / m.drag}},
        {Thrust::Left, {-m.forceX / (m.mass * m.drag), (m.forceY / m.mass - g) / m.drag}},
        {Thrust::Both, {0, (1.5f * m.forceY / m.mass - g) / m.drag}},
    };
    for (const Case& c : cases) {
        FlightModel::State s;
        s.energy = 1e9f;
        for (int i = 0; i < 500; ++i) m.Step(s, c.thrust, 0.02f);
        EXPECT_NEAR(s.velocity.x, c.speed.x, 0.5f);
        EXPECT_NEAR(s.velocity.y, c.speed.y, 0.5f);
    }
    // The free fall's force grows with the square of the speed: it settles where drop + v^2 + m g = m drag v.
    FlightModel::State s;
    for (int i = 0; i < 500; ++i) m.Step(s, Thrust::None, 0.02f);
    float v = -s.velocity.y;
    EXPECT_NEAR(m.dropSpeed + v * v + m.mass * g, m.mass * m.drag * v, 30);
    // A push with no energy left is a fall, and resting recharges.
    FlightModel::State empty;
    m.Step(empty, Thrust::Right, 0.02f);
    EXPECT_LT(empty.velocity.y, 0);
    EXPECT_EQ(empty.velocity.x, 0);
    // In an energy zone a long push spends nothing, so a low tank is no reason to hold back there.
    m.energyMax = 3;
    m.energyFrozen = true;
    FlightModel::State zone;
    zone.energy = 0.35f;
    for (int i = 0; i < 100; ++i) m.Step(zone, Thrust::Right, 0.02f);
    EXPECT_EQ(zone.energy, 0.35f);
    EXPECT_GT(zone.velocity.x, 20);
    for (int i = 0; i < 50; ++i) m.Step(zone, Thrust::None, 0.02f);
    EXPECT_EQ(zone.energy, 0.35f);
}

TEST(PipSteeringTest, FliesTheModelPipOverTheWallToTheGoalWithoutTouchingAnything) {
    Room room;
    NavGrid grid = room.Grid();
    auto route = RoutePlanner(grid).Plan({20, 20}, {170, 30}, {});
    ASSERT_TRUE(route);
    Curve ramp = Curve::Linear(0, 0.6f, 1, 1);
    Curve drop = Curve::Linear(0, 0.25f, 1, 1);
    FlightModel m = Model(ramp, drop);
    PipSteering steering(grid, m);
    FlightModel::State pip;
    pip.position = {20, 20};
    pip.energy = m.energyMax;
    float along = 0, nearest = 1e9f, tightest = 1e9f;
    PipSteering::Goal goal;
    goal.arriveSpeed = 0;
    // Ten seconds at 60 frames a second, the plant being the model itself.
    for (int frame = 0; frame < 600; ++frame) {
        Thrust t = steering.Choose(pip, *route, along, goal, frame / 60.0);
        m.Step(pip, t, 1.0f / 60);
        nearest = std::min(nearest, glm::length(pip.position - route->Goal()));
        tightest = std::min(tightest, grid.Clearance(pip.position));
        ASSERT_GT(grid.HazardClearance(pip.position), 3) << "into the thorns at frame " << frame;
    }
    EXPECT_LT(nearest, 4);
    EXPECT_GT(tightest, 3) << "the pip's circle touched a wall";
    // And it stays there, hovering.
    EXPECT_LT(glm::length(pip.position - route->Goal()), 8);
}
