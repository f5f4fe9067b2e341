// The autopilot's parts on a real pip: the grid it reads from the physics world, and the steering
// flying the pip (by the arrow keys, which stand in for touches left and right of it) over a wall.
#include <gtest/gtest.h>

#include "drive/FlightModel.h"
#include "drive/LevelGrid.h"
#include "drive/PipSteering.h"
#include "drive/RoutePlanner.h"
#include "flight/pip/PipFixture.h"

namespace {
// A floor, a wall from it up to y 40 at x 100, thorns on the floor at x 50 and a trigger (a flower,
// say) hanging in the air at (150, 30).
const char* kRoom = R"(
  - name: Floor
    at: [100, -5]
    BoxCollider2D: {size: [400, 10]}
  - name: Ceiling
    at: [100, 95]
    BoxCollider2D: {size: [400, 10]}
  - name: Wall
    at: [100, 20]
    BoxCollider2D: {size: [6, 40]}
  - name: Thorns
    at: [50, 0]
    tags: [Obstacle]
    PolygonCollider2D: {points: [[-8, 0], [0, 8], [8, 0]]}
  - name: Flower
    at: [150, 30]
    CircleCollider2D: {radius: 3, isTrigger: true}
)";

class AutopilotFlightTest : public PipScene {
protected:
    void Hold(Thrust t) {
        bool left = t == Thrust::Left || t == Thrust::Both, right = t == Thrust::Right || t == Thrust::Both;
        if (left != _left) Press(Key::Left, left);
        if (right != _right) Press(Key::Right, right);
        _left = left;
        _right = right;
    }
    bool _left = false, _right = false;
};
}  // namespace

TEST_F(AutopilotFlightTest, GridReadsSolidsHazardsAndAirFromThePhysicsWorld) {
    FlightControlled& pip = Fly(kRoom, {20, 30});
    Frames(1);
    NavGrid grid = LevelGrid::Build(pip, {});
    struct Case {
        Vec2 at;
        NavGrid::Cell cell;
    };
    const Case cases[] = {
        {{20, 30}, NavGrid::Cell::Free},    // where the pip itself is
        {{150, 30}, NavGrid::Cell::Free},   // a trigger that does not kill is air
        {{100, 20}, NavGrid::Cell::Solid},  // the wall
        {{200, -3}, NavGrid::Cell::Solid},  // the floor
        {{50, 3}, NavGrid::Cell::Hazard},   // the thorns
        {{100, 60}, NavGrid::Cell::Free},   // over the wall
    };
    for (const Case& c : cases) EXPECT_EQ(grid.At(grid.CellAt(c.at)), c.cell) << c.at.x << "," << c.at.y;
    // An avoided circle counts as solid.
    AutopilotHints hints;
    hints.avoid.push_back({{150, 60}, 5});
    EXPECT_EQ(LevelGrid::Build(pip, hints).At(grid.CellAt({150, 60})), NavGrid::Cell::Solid);
}

TEST_F(AutopilotFlightTest, SteersTheRealPipOverTheWallToTheGoalWithoutAHardHit) {
    FlightControlled& pip = Fly(kRoom, {20, 30});
    Frames(1);
    NavGrid grid = LevelGrid::Build(pip, {});
    const Vec2 goal(160, 25);
    auto route = RoutePlanner(grid).Plan(Body().BodyPosition(), goal, {});
    ASSERT_TRUE(route);
    FlightModel model = FlightModel::Of(pip);
    PipSteering steering(grid, model);
    PipSteering::Goal want;
    want.arriveSpeed = 0;
    float along = 0, nearest = 1e9f, fastestNearWall = 0;
    double clock = 0;
    for (int frame = 0; frame < 500; ++frame, clock += 0.02) {
        model = FlightModel::Of(pip);
        FlightModel::State now = FlightModel::Now(pip);
        Hold(steering.Choose(now, *route, along, want, clock));
        Frames(1);
        Vec2 at = Body().BodyPosition();
        nearest = std::min(nearest, glm::length(at - goal));
        if (grid.Clearance(at) < 3.5f)
            fastestNearWall = std::max(fastestNearWall, glm::length(Body().Velocity()));
        ASSERT_FALSE(pip.IsCrashed) << "into the thorns at frame " << frame;
    }
    Hold(Thrust::None);
    EXPECT_LT(nearest, 5);
    // Never at the speed that knocks a carried item loose where it could touch anything.
    EXPECT_LT(fastestNearWall * fastestNearWall, pip.flightSettings->o_LosePickupVelocity);
}
