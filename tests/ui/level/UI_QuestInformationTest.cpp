// The quest banner's timing: a banner stays its time and fades, a completed quest turns into the reward
// message shortly before its time runs out, custom headers replace each other, and closing in the
// tutorial state leaves the banner shut.
#include <gtest/gtest.h>

#include "core/data/LevelData.h"
#include "core/game/GameManager.h"
#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "ui/UiFixture.h"
#include "ui/level/UI_QuestInformation.h"

namespace {
// Opens banners by state or by custom header and measures in frames when they change and close.
// The frame object's switch says whether a banner is open, the group's alpha says how visible it
// is, and questStatus says which message it is in. The run and its quest controller are in the
// scene because a started quest takes its texts from them.
class BannerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - {name: Run, GameManager: {pip_questController: /Quests}}
  - {name: Quests, Pip_QuestController: {}}
  - name: Banner
    CanvasGroup: {}
    UI_QuestInformation: {ui_Text_Frame: Frame, TextField: Frame/Main, SubTextField: Frame/Sub, spacer: Frame/Spacer,
                          group: ., Msg_QuestComplete: Well done, Msg_QuestReward: Flowers banked,
                          Msg_TutorialStarted: Learn to fly}
    children:
      - name: Frame
        children:
          - {name: Main, CanvasText: {}}
          - {name: Sub, CanvasText: {}}
          - {name: Spacer}
)");
        Frames(1);
        banner = Get<UI_QuestInformation>("Banner");
        group = Get<CanvasGroup>("Banner");
    }
    bool IsOpen() const { return scene->Find("Banner/Frame")->ActiveSelf(); }
    std::string Main() const { return Get<CanvasText>("Banner/Frame/Main")->text; }
    /// Seconds until the frame closes, at most `limit`.
    double TimeToClose(double limit) {
        // Counts time in frames of 0.02 s. A result at the limit means the banner may still be
        // open, so the limit has to lie above the expected time.
        double t = 0;
        while (IsOpen() && t < limit) {
            Frames(1);
            t += 0.02;
        }
        return t;
    }

    UI_QuestInformation* banner = nullptr;
    CanvasGroup* group = nullptr;
};
}  // namespace

TEST_F(BannerTest, ClosedWhenCreated) {
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(BannerTest, ABannerStaysItsTimeThenFadesOut) {
    banner->CustomHeader("Meadow", true, "Bring Ben his cogs", true, false);
    EXPECT_TRUE(IsOpen());
    // Late enough for the banner to be fully visible, and well before its 2 s are up.
    Run(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Now 2.1 s in: the time is up and the fade has begun, but the frame stays on until the fade
    // is done. About 0.4 s is left, and adding the 2.1 gives the whole 2.5.
    Run(1.5);
    EXPECT_TRUE(IsOpen());
    // Fades over 0.5 s once its 2 s are up, then shuts.
    EXPECT_NEAR(TimeToClose(2) + 2.1, 2.5, 0.1);
}

TEST_F(BannerTest, CompletedTurnsIntoTheRewardBeforeItsTimeIsUp) {
    banner->SetState(QuestStatusBarStates::QuestCompleted);
    EXPECT_EQ(Main(), "Well done");
    double t = 0;
    // Watches the status instead of the frame, since the frame stays open across the change. The 5
    // s limit ends the loop if the change never comes.
    while (banner->questStatus == QuestStatusBarStates::QuestCompleted && t < 5) {
        Frames(1);
        t += 0.02;
    }
    // The change comes 0.1 s before the 2 s are up, so the completed banner never begins its fade.
    EXPECT_NEAR(t, 1.9, 0.05);
    EXPECT_EQ(banner->questStatus, QuestStatusBarStates::QuestReward);
    EXPECT_TRUE(IsOpen());
    // The reward runs its own 2 s and half a second of fade.
    EXPECT_NEAR(TimeToClose(5), 2.5, 0.1);
}

TEST_F(BannerTest, CustomHeadersReplaceEachOtherAndAnUnlimitedOneStays) {
    // Three headers a second apart keep the banner open for 3 s, longer than one header's 2 s:
    // each new one starts the time again.
    for (const char* count : {"3!", "2!", "1!"}) {
        banner->CustomHeader(count, false, "", true, false);
        EXPECT_EQ(Main(), count);
        Run(1);
        EXPECT_TRUE(IsOpen());
    }
    banner->ClosePanel();
    EXPECT_FALSE(IsOpen());

    // The fourth argument is false here, which takes away the time limit; 5 s is far beyond a
    // limited banner's whole life.
    banner->CustomHeader("Hold on", false, "", false, false);
    Run(5);
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(BannerTest, ClosingInTheTutorialStateLeavesItShut) {
    banner->SetState(QuestStatusBarStates::TutorialStart);
    EXPECT_EQ(Main(), "Learn to fly");
    banner->ClosePanel();
    EXPECT_FALSE(IsOpen());
    // Closing hides the frame but keeps both the state and its text, so neither tells whether the
    // banner is open.
    EXPECT_EQ(banner->questStatus, QuestStatusBarStates::TutorialStart);
    EXPECT_EQ(Main(), "Learn to fly");
    // A second later alpha is still 0, so nothing left over from the opening brings the banner
    // back.
    Run(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(BannerTest, AStartedQuestShowsTheLevelAndWhatTheQuestAsks) {
    LevelData level;
    level.Name = "Meadow";
    PipQuest quest;
    quest.Description = "Bring Ben his five cogs";
    GameManager* run = Get<GameManager>("Run");
    run->activeLevelData = &level;
    // Level and quest have to be set before the state changes, because the banner takes its texts
    // from them at that moment.
    run->pip_questController->SetActiveQuest(&quest);

    banner->SetState(QuestStatusBarStates::QuestStarted);
    EXPECT_EQ(Main(), "Meadow");
    EXPECT_EQ(Get<CanvasText>("Banner/Frame/Sub")->text, "Bring Ben his five cogs");
    EXPECT_TRUE(scene->Find("Banner/Frame/Sub")->ActiveSelf());
    EXPECT_EQ(banner->_localQuest, &quest);
    // Both objects are locals of this test, while the scene lives until the fixture is torn down.
    // Taking them back keeps the run and the controller from pointing at objects that are gone.
    run->activeLevelData = nullptr;
    run->pip_questController->SetActiveQuest(nullptr);
}
