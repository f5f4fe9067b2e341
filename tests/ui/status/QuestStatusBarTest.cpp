// The quest status bar over a robot's catalogue: what each state shows, the countdown and its end,
// the early unlock, following a quest to its end, and the abort.
#include <chrono>

#include "core/save/SaveLoad.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "quests/PipQuest.h"
#include "quests/catalog/QuestCatalog.h"
#include "ui/core/PanelFixture.h"
#include "ui/core/UI_Confirm.h"
#include "ui/status/UI_QuestStatusBar.h"

namespace {

// The six-space indent makes the entries children of the canvas root, which is why the tests reach
// them as UI/Bar or UI/Confirm. References inside a component are paths from its own object:
// `Unlock/Label` under Bar is UI/Bar/Unlock/Label. Renaming an object here means changing its
// reference and the paths in the tests too.
const char* BarYaml = R"(      - name: Wallet
        Currency: {}
      - name: Confirm
        UI_Confirm: {MainPanel: Body, BG: Dim, ConfirmBtn: Body/Yes, CancelBtn: Body/No, MessageText: Body/Message}
        children:
          - {name: Dim, CanvasImage: {}}
          - name: Body
            children:
              - {name: Message, CanvasText: {}}
              - {name: Yes, LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}
              - {name: No, LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}
      - name: Bar
        LayoutRect: {size: [900, 200]}
        UI_QuestStatusBar:
          textField: Text
          QuestIcon: Icon
          FullFrame: Full
          SmallFrame: Small
          TimeboxFrame: Timebox
          UnlockButton: Unlock
          unlockTextField: Unlock/Label
          timeboxTextField: Timebox/Time
          AbortButton: Abort
          ProgressPanel: Progress
          ProgressText: Progress/Text
          ProgressPanelActivation: Waking
          ProgressTextActivation: Waking/Text
          RewardPanel: Reward
          RewardText: Reward/Text
        children:
          - {name: Full, CanvasImage: {}}
          - {name: Small, CanvasImage: {}}
          - {name: Icon, CanvasImage: {}}
          - {name: Text, CanvasText: {}}
          - name: Timebox
            children: [{name: Time, CanvasText: {}}]
          - name: Unlock
            LayoutRect: {size: [200, 120]}
            CanvasImage: {}
            Button: {}
            children: [{name: Label, CanvasText: {}}]
          - {name: Abort, LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}
          - name: Progress
            children: [{name: Text, CanvasText: {}}]
          - name: Waking
            children: [{name: Text, CanvasText: {}}]
          - name: Reward
            children: [{name: Text, CanvasText: {}}]
)";

// Each test gets a new bar and a robot with two quests and a separate waking quest. SetUp loads
// nothing into the bar, so a test first brings the robot into the state it wants and then calls
// LoadQuestData.
class StatusBar : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The canvas has to be open before the bar can be looked up in it; `ui_currency` names the
        // Wallet entry of the YAML.
        OpenCanvas("    UI_Manager: {ui_currency: Wallet}\n", BarYaml);
        bar = Get<UI_QuestStatusBar>("UI/Bar");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null bar.
        ASSERT_TRUE(bar);
        q0.Target = 2;
        // `{0}` gives way to the robot's fancy name: with "Ben" below, the bar shows "Ben lost a
        // cog".
        q1.Description = "{0} lost a cog";
        q1.Target = 2;
        q1.Reward = 5;
        ben.RobotName_Fancy = "Ben";
        ben.pipQuests = {&q0, &q1};
        ben.pip_ActivationQuest = &wake;
    }
    // The path is relative to the bar and must name an object of BarYaml, since the result of Find
    // is used directly.
    bool Shown(const std::string& path) const { return Find("UI/Bar/" + path)->ActiveSelf(); }
    std::string Text(const std::string& path) const { return Get<CanvasText>("UI/Bar/" + path)->text; }
    /// Finishes `quest` `minutesAgo` minutes before now.
    void FinishedAgo(PipQuest* quest, double minutesAgo) {
        // The quest is finished at the present time and the clock is then moved on, so 4 minutes
        // means an advance of 240 seconds. A failed ASSERT leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(ben.FinishPipQuest(quest));
        clock->Advance(minutesAgo * 60);
    }

    UI_QuestStatusBar* bar = nullptr;
    // Declared before `ben`, which holds their addresses, so the quests are destroyed after it.
    PipQuest q0, q1, wake;
    QuestCatalog ben;
};

TEST_F(StatusBar, AWaitingRobotShowsTheCountdownAndAnUnlockOnlyForOneGem) {
    // Four minutes gone with 06m:00 still to show means a default wait of ten minutes, which the
    // tests using 1 and 11 minutes rely on.
    FinishedAgo(&wake, 4);
    bar->LoadQuestData(&ben);
    RunFor(0.1);
    EXPECT_EQ(bar->state, QuestBarState::Locked);
    EXPECT_EQ(Text("Timebox/Time"), "06m:00");
    EXPECT_EQ(Text("Text"), "Unlock in :");
    EXPECT_TRUE(Shown("Timebox"));
    EXPECT_TRUE(Shown("Unlock"));
    EXPECT_FALSE(Shown("Reward"));
    EXPECT_FALSE(Get<Button>("UI/Bar/Unlock")->interactable) << "no hard currency";

    SaveLoad::HardCurrency = 1;
    // Loaded again so that the button is judged against the new balance.
    bar->LoadQuestData(&ben);
    EXPECT_TRUE(Get<Button>("UI/Bar/Unlock")->interactable);
}

TEST_F(StatusBar, TheCountdownFormatsMinutesOrHours) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 359.5 s loses its fraction and reads as 5 min 59 s. Exactly one hour still counts in
    // minutes, while 7500 s switches to hours and minutes, 02h:05. A negative wait shows as zero.
    for (const Case& c : {Case{360, "06m:00"}, Case{359.5, "05m:59"}, Case{3600, "60m:00"},
                          Case{2 * 3600 + 5 * 60, "02h:05"}, Case{0, "00m:00"}, Case{-5, "00m:00"}})
        EXPECT_EQ(UI_QuestStatusBar::FormatWait(c.seconds), c.text) << c.seconds;
}

TEST_F(StatusBar, OneCountdownRunsAndItStopsAtZero) {
    ben.TimeBetweenQuests_Minutes = 0.05f;  // three seconds
    FinishedAgo(&wake, 0);
    bar->LoadQuestData(&ben);
    // Loading again must not leave a second countdown beside the first, and a null robot in
    // between must do no harm.
    bar->LoadLockedQuest(nullptr);
    bar->LoadLockedQuest(&ben);
    RunFor(1.5);
    EXPECT_TRUE(bar->counting);
    EXPECT_NE(Text("Timebox/Time"), "00m:00");
    // 1.5 s and 3 s make 4.5 s, past the 3 s wait.
    RunFor(3);
    EXPECT_FALSE(bar->counting) << "the wait is over: the countdown ends";
    EXPECT_EQ(Text("Timebox/Time"), "00m:00");
    EXPECT_EQ(bar->state, QuestBarState::Locked) << "the next load changes the state";
    bar->LoadQuestData(&ben);
    EXPECT_EQ(bar->state, QuestBarState::NewQuest);
}

TEST_F(StatusBar, TheConfirmedUnlockLiftsTheWait) {
    SaveLoad::HardCurrency = 1;
    FinishedAgo(&wake, 1);
    bar->LoadQuestData(&ben);
    Get<Button>("UI/Bar/Unlock")->Click();
    UI_Confirm* confirm = Get<UI_Confirm>("UI/Confirm");
    EXPECT_TRUE(confirm->isOpen);
    EXPECT_EQ(Get<CanvasText>("UI/Confirm/Body/Message")->text, "Unlock level now for 1?");
    Get<Button>("UI/Confirm/Body/Yes")->Click();
    EXPECT_FALSE(confirm->isOpen);
    EXPECT_EQ(bar->state, QuestBarState::NewQuest);
    // With the waking quest finished the robot offers q1, whereas a robot never woken offers q0.
    EXPECT_EQ(bar->activeQuest, &q1);
    EXPECT_EQ(Text("Text"), "Ben lost a cog");
    EXPECT_EQ(Text("Reward/Text"), "5");
    EXPECT_EQ(SaveLoad::HardCurrency, 1) << "the early unlock takes no currency";
}

TEST_F(StatusBar, TheBarFollowsARunningQuestToItsEndAndBackAfterAnAbort) {
    FinishedAgo(&wake, 11);
    bar->LoadQuestData(&ben);
    ASSERT_EQ(bar->activeQuest, &q1);
    int notes = 0;
    bar->OnStatusNotification.Add(&notes, [&] { ++notes; });

    q1.SetQuestProgress(QuestProgress::Active);
    // SetQuestProgress is followed by an explicit check here, while the AddProgress calls below
    // reach the bar without one.
    bar->CheckQuestState();
    EXPECT_EQ(bar->state, QuestBarState::Active);
    EXPECT_EQ(Text("Progress/Text"), "0/2");
    EXPECT_TRUE(Shown("Abort"));
    q1.AddProgress(1);
    EXPECT_EQ(Text("Progress/Text"), "1/2");
    EXPECT_GT(notes, 0);
    // The second delivery meets the target of 2, which takes the bar from Active to Highlight.
    q1.AddProgress(1);
    EXPECT_EQ(bar->state, QuestBarState::Highlight);
    EXPECT_TRUE(Shown("Reward"));

    // Put back to Active so that there is a running quest to abort; the abort must clear its
    // delivered count as well as its progress.
    q1.SetQuestProgress(QuestProgress::Active);
    bar->CheckQuestState();
    Get<Button>("UI/Bar/Abort")->Click();
    EXPECT_EQ(q1.progress, QuestProgress::NotActive);
    EXPECT_EQ(q1.Delivered, 0);
    EXPECT_EQ(bar->state, QuestBarState::NewQuest);
}

TEST_F(StatusBar, ARobotNotYetAwakeShowsTheWakingProgress) {
    bar->LoadQuestData(&ben);
    ASSERT_EQ(bar->activeQuest, &q0) << "the record read, a robot never woken offers its first quest";
    // The waking quest is still unfinished, so a running q0 appears in the Waking panel and not in
    // the Progress panel that q1 used after the wake.
    q0.SetQuestProgress(QuestProgress::Active);
    bar->CheckQuestState();
    EXPECT_EQ(bar->state, QuestBarState::Activation);
    EXPECT_TRUE(Shown("Waking"));
    EXPECT_FALSE(Shown("Progress"));
    EXPECT_EQ(Text("Waking/Text"), "0/2");
}

}  // namespace
