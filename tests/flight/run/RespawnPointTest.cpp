// The last safe spot of a run: taken each 2 s of flight where no obstacle is near the pip, kept
// otherwise, and where a continue puts the pip.
#include "flight/run/RespawnPoint.h"
#include "flight/run/RunFixture.h"

namespace {

class Respawn : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        Open("levelStart: Custom", R"(  - name: Thorns
    at: [200, 40]
    tags: [Obstacle]
    layer: Obstacle
    BoxCollider2D: {size: [6, 6]}
)");
        respawn = Find("Run/Respawn")->GetComponent<RespawnPoint>();
        Frames(1);
        pip->SetFlightState(FS::DisabledAndKinematic);
        PipAt({-40, 3});
        run->SetGameState(GS::Reset);  // a fresh run: the kept spot is where the pip stands
        run->SetGameState(GS::Flight);
    }
    void PipAt(Vec2 at) {
        pip->RB2d->SetBodyPosition(at);
        pip->Object().SetPosition(Vec3(at, 0));
    }
    Vec2 Kept() const { return Vec2(respawn->lastSafePostion); }
    RespawnPoint* respawn = nullptr;
};

TEST_F(Respawn, FlightNextToAnObstacleKeepsTheStartSpot) {
    ASSERT_EQ(Kept(), Vec2(-40, 3));
    PipAt({205, 40});
    Frames(250);  // five checks
    EXPECT_EQ(Kept(), Vec2(-40, 3));
    EXPECT_EQ(Vec2(respawn->Position()), Vec2(-40, 3)) << "the tracker goes back to the kept spot";
}

TEST_F(Respawn, AClearSpotIsKeptAndAContinueGoesThereAfterAnUnsafeCheck) {
    PipAt({100, 40});
    Frames(110);  // at least one check, each 2 s
    ASSERT_EQ(Kept(), Vec2(100, 40));
    PipAt({196, 40});
    Frames(110);
    EXPECT_EQ(Kept(), Vec2(100, 40)) << "near the thorns: the older spot stays";

    run->SetGameState(GS::Crashed);
    run->Continue();
    EXPECT_EQ(Vec2(pip->Position()), Vec2(100, 40));
    EXPECT_EQ(run->getGameState(), GS::Ready);
}

}  // namespace
