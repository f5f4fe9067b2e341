// Leaving a level by the pipe: landings in its first 10 s are refused until the pip takes off; later
// a pip that stays landed inside for 5 s is drawn in, and the level map opens.
#include "flight/run/RunFixture.h"
#include "ui/core/UI_Manager.h"

namespace {

// Each test starts with the run launched, the exit armed and the pip out of flight. Landing and
// take-off are then played by hand, so the tests measure the pipe's timing and not the pip's
// flying.
class TunnelExit : public RunScene {
protected:
    void SetUp() override {
        RunScene::SetUp();
        Open();
        ASSERT_GE(TimeWhen([&] { return tunnel->activated; }, 8), 0);
        pip->SetFlightState(FS::DisabledAndKinematic);
    }
    // The spot lies inside the pipe's trigger box, which spans x -6 to 6 and y 10 to 20 (size 12
    // by 10, centred 15 up). The state is assigned directly, without SetFlightState.
    void Land() {
        pip->RB2d->SetBodyPosition({0, 13.2f});
        pip->flightState = FS::Landed;
    }
    void TakeOff() { pip->flightState = FS::flight; }
};

TEST_F(TunnelExit, AnEarlyLandingIsRefusedUntilTakeOffAndALaterOneLeavesAfterFiveSeconds) {
    // A precondition: the launch has used up part of the refusal window, and the landing below
    // must still fall inside it.
    ASSERT_LT(Time::time - tunnel->_TimeFromStart, Level_Tunnel::kRefusalWindow);
    Land();
    Frames(25);
    EXPECT_TRUE(tunnel->_ImmediateLanding);
    EXPECT_FALSE(tunnel->leaveTimer.IsRunning());
    TakeOff();
    Frames(2);
    EXPECT_FALSE(tunnel->_ImmediateLanding) << "taking off clears the refusal";

    // Outside the trigger box, so the next Land is a fresh entry once the window is over.
    pip->RB2d->SetBodyPosition({-60, 30});
    ASSERT_GE(
        TimeWhen([&] { return Time::time - tunnel->_TimeFromStart > Level_Tunnel::kRefusalWindow; }, 10), 0);
    Land();
    const double landed = Time::time;
    // TimeWhen gives -1 when the moment never comes, which lands far from 5.25 and fails too. The
    // map follows two seconds after the pip is drawn in.
    EXPECT_NEAR(TimeWhen([&] { return tunnel->characterInPipe; }, 8) - landed, 5.25, 0.061);
    EXPECT_FALSE(tunnel->activated);
    EXPECT_NEAR(
        TimeWhen([&] { return UI_Manager::Instance()->currentState == UIState::LevelSelect; }, 4) - landed,
        7.25, 0.061);
}

TEST_F(TunnelExit, TakingOffDuringTheWaitStopsTheTimer) {
    ASSERT_GE(
        TimeWhen([&] { return Time::time - tunnel->_TimeFromStart > Level_Tunnel::kRefusalWindow; }, 10), 0);
    Land();
    Frames(100);
    EXPECT_TRUE(tunnel->leaveTimer.IsRunning());
    EXPECT_GT(tunnel->_timer, 1.5f);
    TakeOff();
    Frames(2);
    EXPECT_FALSE(tunnel->leaveTimer.IsRunning());
    // The time already waited is dropped, so a new landing would have to wait in full.
    EXPECT_EQ(tunnel->_timer, 0);
    // At 0.02 s a frame this is 6 s, longer than the 5 s wait: a timer still going would have
    // drawn the pip in.
    Frames(300);
    EXPECT_FALSE(tunnel->characterInPipe);
}

}  // namespace

namespace {

TEST_F(RunScene, TheHubPipeIsArmedFromTheStartAndTakesThePipToTheMapWithoutTouchingTheRun) {
    Open("levelStart: Custom", R"(  - name: HubPipe
    at: [200, 0]
    Level_Tunnel: {mainMenuTunnel: true, pipStartPoint: In}
    BoxCollider2D: {isTrigger: true, size: [12, 10], offset: [0, 15]}
    children:
      - {name: In, at: [0, 14]}
)");
    Frames(1);
    auto* hub = Find("HubPipe")->GetComponent<Level_Tunnel>();
    EXPECT_TRUE(hub->activated);
    EXPECT_FALSE(hub->characterInPipe);
    const GS before = run->getGameState();
    pip->SetFlightState(FS::DisabledAndKinematic);
    // The box is centred on the hub pipe's x of 200, and the landing comes a frame after the
    // start, when a level's pipe would refuse it.
    pip->RB2d->SetBodyPosition({200, 13.2f});
    pip->flightState = FS::Landed;
    const double landed = Time::time;
    EXPECT_NEAR(TimeWhen([&] { return hub->characterInPipe; }, 8) - landed, 5.25, 0.061) << "no refusal";
    EXPECT_NEAR(
        TimeWhen([&] { return UI_Manager::Instance()->currentState == UIState::LevelSelect; }, 4) - landed,
        7.25, 0.061);
    EXPECT_EQ(run->getGameState(), before);
    EXPECT_TRUE(hub->activated) << "back at rest, armed again";
}

}  // namespace
