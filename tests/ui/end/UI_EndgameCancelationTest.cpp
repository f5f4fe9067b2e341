// The end countdown: its count and fill, which countdowns a pause or the tunnel may cancel, and that a
// countdown never outlives the run it was started in.
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/run/SpawnPoint.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "ui/UiFixture.h"
#include "ui/end/UI_EndgameCancelation.h"

namespace {
// Builds a small scene with a run, a live spawn point and a switched-off one, then steps time
// through a countdown. A test starts the count from the level end or from the tunnel, moves on
// with Run or Frames, and reads the panel, the two flags on the countdown and the spawn point's
// end routine. EndingGame is the gate: while it is set, a new start is refused, so a test that
// counts twice must first cancel, reset or clear it. _startedFromTunnel decides whether the
// tunnel's cancel call has any effect.
class CountdownTest : public UiFixture {
protected:
    // Caves starts inactive, so Meadow is the only live spawn point until a test swaps the two.
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - {name: Globals, Globals: {}}
  - {name: Run, GameManager: {}}
  - {name: Meadow, SpawnPoint: {}}
  - {name: Caves, active: false, SpawnPoint: {}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Countdown
        LayoutRect: {}
        CanvasGroup: {}
        UI_CorePanel: {}
        UI_EndgameCancelation: {_TimeVisual: Ring, _Countdowntext: Number, Btn_CancelEndGame: Stay}
        children:
          - {name: Ring, LayoutRect: {}, CanvasImage: {mode: Filled, fillAmount: 0}}
          - {name: Number, LayoutRect: {}, CanvasText: {}}
          - {name: Stay, LayoutRect: {}, CanvasImage: {}, Button: {}}
)");
        Frames(1);
        countdown = Get<UI_EndgameCancelation>("Canvas/Countdown");
        run = Get<GameManager>("Run");
        panel = scene->Find("Canvas/Countdown");
    }
    std::string Number() const { return Get<CanvasText>("Canvas/Countdown/Number")->text; }
    float Fill() const { return Get<CanvasImage>("Canvas/Countdown/Ring")->fillAmount; }
    bool CancelShown() const { return scene->Find("Canvas/Countdown/Stay")->ActiveSelf(); }
    /// What the label shows at each whole second, until the panel has gone.
    std::vector<std::string> Count() {
        std::vector<std::string> shown{Number()};
        // The limit of 8 seconds ends the loop even if the panel never closes; a full count needs
        // about five.
        for (int second = 0; second < 8 && panel->ActiveInHierarchy(); ++second) {
            Run(1);
            // The panel can close during the second just run. Asking again keeps a closed panel's
            // label out of the list, so a full count gives exactly five entries, 4 down to 0.
            if (panel->ActiveInHierarchy()) shown.push_back(Number());
        }
        return shown;
    }

    // True just while the routine is running, so it has to be asked soon after the countdown ends.
    bool LevelEndStarted(const char* spawn) const {
        return Get<SpawnPoint>(spawn)->_endGameRoutine.IsRunning();
    }
    /// Runs until the countdown's panel has gone.
    void RunOut() {
        // Goes frame by frame and stops on the first frame without the panel, so a level end
        // started by the countdown can still be seen running. At 0.02 s a frame the 400 frames are
        // 8 s, well past a full count.
        for (int i = 0; i < 400 && panel->ActiveInHierarchy(); ++i) Frames(1);
    }

    UI_EndgameCancelation* countdown = nullptr;
    SceneObject* panel = nullptr;
    GameManager* run = nullptr;
};
}  // namespace

TEST_F(CountdownTest, CountsFourToZeroWithTheFillFullAtZero) {
    countdown->PerformEndGameCountdown(true);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(Number(), "4");
    // Four whole seconds take the label from 4 to 0. The extra 0.2 s lands inside the last step,
    // where the zero is shown but the panel is still up.
    Run(4.2);
    EXPECT_EQ(Number(), "0");
    EXPECT_FLOAT_EQ(Fill(), 1);
    // Reaching zero is not yet the end: the level end starts when the zero's own time has passed
    // and the panel goes.
    EXPECT_FALSE(LevelEndStarted("Meadow"));
    RunOut();
    EXPECT_TRUE(LevelEndStarted("Meadow"));
    EXPECT_TRUE(countdown->EndingGame);  // a run-out countdown blocks new ones until the next run

    countdown->PerformEndGameCountdown(true);
    EXPECT_FALSE(panel->ActiveInHierarchy());
}

// Makes the same tunnel cancel call on both kinds of countdown. On the level end's it changes
// nothing; on the tunnel's it clears both flags and hides the panel.
TEST_F(CountdownTest, APauseCancelsOnlyTheTunnelsCountdown) {
    countdown->PerformEndGameCountdown(true);
    Run(1.5);
    countdown->CancelEndGameCountdownFromTunnel();
    EXPECT_TRUE(countdown->EndingGame);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    // The plain cancel works on a level-end countdown. It also clears EndingGame, without which
    // the tunnel countdown below would be refused.
    countdown->CancelEndGameCountdown();
    EXPECT_FALSE(countdown->EndingGame);
    EXPECT_FALSE(panel->ActiveInHierarchy());

    countdown->PeformEndGameCountdownFromTunnel();
    // A tunnel countdown has no button to stay; it is called off by leaving the tunnel state
    // through the cancel call.
    EXPECT_FALSE(CancelShown());
    EXPECT_TRUE(countdown->_startedFromTunnel);
    Run(1.5);
    countdown->CancelEndGameCountdownFromTunnel();
    EXPECT_FALSE(countdown->EndingGame);
    EXPECT_FALSE(countdown->_startedFromTunnel);
    EXPECT_FALSE(panel->ActiveInHierarchy());
}

TEST_F(CountdownTest, ALevelEndAfterATunnelCountdownRanOutStillEndsTheLevel) {
    countdown->PeformEndGameCountdownFromTunnel();
    Run(6);
    ASSERT_FALSE(panel->ActiveInHierarchy());
    // The tunnel flag outlives a countdown that ran out. The next start has to overwrite it, or a
    // level-end countdown would pass for a tunnel one and lose its cancel button.
    ASSERT_TRUE(countdown->_startedFromTunnel);
    countdown->EndingGame = false;  // the next run starts

    countdown->PerformEndGameCountdown(true);
    EXPECT_FALSE(countdown->_startedFromTunnel);
    EXPECT_TRUE(CancelShown());
}

TEST_F(CountdownTest, ARestartedCountShowsEveryStepAgain) {
    countdown->PerformEndGameCountdown(false);
    Run(2);
    // Cancelled with the label part way down, so a count that went on from there would miss the 4
    // and the 3.
    countdown->CancelEndGameCountdown();
    countdown->PerformEndGameCountdown(false);
    EXPECT_EQ(Count(), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
}

TEST_F(CountdownTest, ARestartStopsTheCountdownAndClearsItsTunnelFlag) {
    countdown->PeformEndGameCountdownFromTunnel();
    Run(2);
    // The reset alone has to stop the countdown: no cancel call is made, and the panel and both
    // flags are checked without another frame.
    Globals::GameGlobals->ResetStage();
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_FALSE(countdown->EndingGame);
    EXPECT_FALSE(countdown->_startedFromTunnel);

    countdown->PerformEndGameCountdown(true);
    Run(2);
    Globals::GameGlobals->ResetStage();
    // Two seconds before the reset and five after it exceed a full count, so a countdown that
    // survived the reset would have started the level end by now.
    Run(5);
    EXPECT_FALSE(LevelEndStarted("Meadow"));
    EXPECT_FALSE(countdown->EndingGame);
}

TEST_F(CountdownTest, ACountdownOfTheLastLevelNeverEndsTheNextOne) {
    countdown->PerformEndGameCountdown(true);
    Run(2);
    // The countdown is two seconds in when its spawn point goes. From here the run points at
    // Caves, which the old countdown must not end.
    scene->Find("Meadow")->Destroy();  // another level has been opened meanwhile
    scene->Find("Caves")->SetActive(true);
    Frames(1);
    ASSERT_EQ(run->spawnPoint.Get(), Get<SpawnPoint>("Caves"));
    // The old countdown may close its panel in its own time. What counts is that it starts no
    // level end and leaves EndingGame clear, so that the next start is accepted.
    RunOut();
    EXPECT_FALSE(LevelEndStarted("Caves"));
    EXPECT_FALSE(countdown->EndingGame);

    countdown->PerformEndGameCountdown(true);  // the new level's own end still counts down and ends it
    RunOut();
    EXPECT_TRUE(LevelEndStarted("Caves"));
}
