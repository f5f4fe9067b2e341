// The run controller over a real level run: a continue after a crash, and the pause and its release.
#include "flight/run/RespawnPoint.h"
#include "flight/run/RunFixture.h"

namespace {

// Drives the run controller through a real run until it reports Flight, then applies one change, a
// continue after a crash or a pause and its release, and compares the controller's state with the
// pip's own fields.
TEST_F(RunScene, AContinueGivesBackFullEnergyAndInvincibilityAtTheLastSafePlace) {
    Open();
    ASSERT_GE(TimeWhen([&] { return run->getGameState() == GS::Flight; }, 8), 0);
    Frames(60);
    Vec3 safe = Find("Run/Respawn")->GetComponent<RespawnPoint>()->lastSafePostion;
    run->SetGameState(GS::Crashed);
    pip->currentEnergy = 0;
    // The pip is put 40 across and 25 up from the safe place, so the distance check passes only if
    // Continue moved it back.
    pip->SetPosition(safe + Vec3(40, 25, 0));
    run->Continue();
    EXPECT_EQ(run->getGameState(), GS::Ready);
    EXPECT_FLOAT_EQ(pip->currentEnergy, 3);
    EXPECT_TRUE(pip->isInvincible);
    EXPECT_FLOAT_EQ(pip->invincibleTimer, 5);
    EXPECT_NEAR(glm::length(Vec2(pip->Position() - safe)), 0, 0.01);
    EXPECT_TRUE(run->RunnerStart) << "the next touch resumes the run, it does not start a new one";
}

TEST_F(RunScene, ReleasingThePauseGivesThePipItsFlightBackUnlessARestartCameBetween) {
    for (bool restart : {false, true}) {
        Open();
        ASSERT_GE(TimeWhen([&] { return run->getGameState() == GS::Flight; }, 8), 0);
        run->PauseGame();
        EXPECT_FLOAT_EQ(Time::timeScale, 0.01f);
        EXPECT_EQ(pip->flightState, FS::DisabledNotKinematic);
        run->UnpauseGame();
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        // The restart follows the release at once, before a frame runs, so the restart's disabled
        // state has to outlast the released flight.
        if (restart) run->ResetGame();
        Frames(30);
        EXPECT_EQ(pip->flightState, restart ? FS::DisabledAndKinematic : FS::flight) << restart;
    }
}

}  // namespace
