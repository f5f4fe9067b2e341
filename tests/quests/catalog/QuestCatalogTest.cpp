// A robot's quest catalogue: the wait between quests by the device's clock, which quest comes next,
// and what reaches the save.
#include <chrono>

#include "app/GameTypes.h"
#include "core/save/SaveLoad.h"
#include "platform/SaveStore.h"
#include "platform/scene/SceneFixture.h"
#include "quests/PipQuest.h"
#include "quests/catalog/QuestCatalog.h"

namespace {

using namespace std::chrono_literals;

// The quests are members declared before the catalogue that points to them, so they are destroyed
// after it. Catalogues know a quest by its address, which is why `stranger`, left out of Fill,
// counts as foreign.
class Catalog : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp(RegisterGameTypes);
        Fill(ben);
    }
    // Gives a catalogue the same robot and the same quests as `ben`, so a second one can stand for
    // that robot with nothing read yet.
    void Fill(QuestCatalog& c) {
        c.RobotName_ID = RobotNames::Ben;
        c.pipQuests = {&q0, &q1, &q2};
        c.pip_ActivationQuest = &wake;
    }
    // Moves the test's clock forward; no real time passes.
    void Wait(double seconds) { clock->Advance(seconds); }

    PipQuest q0, q1, q2, wake, stranger;
    QuestCatalog ben;
};

TEST_F(Catalog, TheWaitRunsByTheLocalClockToTheSecond) {
    EXPECT_TRUE(ben.CanGetQuest()) << "never woken: a quest at once";
    EXPECT_EQ(ben.TimeBeforeActive(), QuestCatalog::TimeSpan::min())
        << "an open catalogue gives the least span";

    ASSERT_TRUE(ben.FinishPipQuest(&q1));
    // The wait is ten minutes, 600 s. After 590 s there are 10 left, and at 600 s sharp the
    // catalogue counts as open.
    Wait(9 * 60 + 50);
    EXPECT_FALSE(ben.CanGetQuest());
    EXPECT_NEAR(std::chrono::duration<double>(ben.TimeBeforeActive()).count(), 10, 1e-6);
    Wait(10);
    EXPECT_TRUE(ben.CanGetQuest()) << "open again exactly when the wait ends";
}

// The next quest is the one after the last finished, starting over at the end of the list: after
// index 2 comes 0. The first two checks depend on their order, since LoadData changes the offer
// from index 1 to index 0.
TEST_F(Catalog, TheNextQuestFollowsTheRuleThroughTheCycle) {
    EXPECT_EQ(ben.GetNewPipQuest(), &q1) << "before the record is read the offer is index 1";
    ben.LoadData();
    EXPECT_EQ(ben.GetNewPipQuest(), &q0) << "a robot never woken offers index -1 + 1";
    EXPECT_FALSE(ben.IsActivated());

    struct Step {
        PipQuest* finished;
        int last;
        PipQuest* next;
    };
    // Finishing the waking quest is recorded as index 0, so q1 comes next and q0 has its turn only
    // when the cycle wraps. No time passes between the steps: a finish is accepted during the wait
    // too, and only CanGetQuest reports it.
    for (const Step& s : {Step{&wake, 0, &q1}, Step{&q1, 1, &q2}, Step{&q2, 2, &q0}, Step{&q0, 0, &q1}}) {
        ASSERT_TRUE(ben.FinishPipQuest(s.finished));
        EXPECT_EQ(ben.LastFinishedQuest(), s.last);
        EXPECT_EQ(ben.GetNewPipQuest(), s.next);
        EXPECT_FALSE(ben.CanGetQuest()) << "ten minutes of wait after each";
    }
    EXPECT_TRUE(ben.IsActivated());
}

TEST_F(Catalog, AStrangersQuestChangesAndSavesNothing) {
    EXPECT_FALSE(ben.FinishPipQuest(&stranger));
    EXPECT_FALSE(ben.FinishPipQuest(nullptr));
    // A refused finish must leave no record behind, not even an empty one.
    EXPECT_FALSE(SaveStore::Exists(SaveLoad::Key(ben.SaveKey())));
    EXPECT_EQ(ben.LastFinishedQuest(), -1);
}

TEST_F(Catalog, WakingWithInstantContinueLeavesNoWait) {
    // The flag lifts the wait alone. The waking quest is still recorded as index 0, so the offer
    // is q1 as without the flag.
    ben.InstantContinueAfterActivation = true;
    ASSERT_TRUE(ben.FinishPipQuest(&wake));
    EXPECT_TRUE(ben.CanGetQuest());
    EXPECT_EQ(ben.GetNewPipQuest(), &q1);
}

TEST_F(Catalog, TheRecordIsKeptUnderTheRobotsFullName) {
    QuestCatalog far;
    Fill(far);
    // This has to follow Fill, which sets Ben.
    far.RobotName_ID = RobotNames::InfiniteInformation;
    EXPECT_EQ(far.SaveKey(), "QuestCatalog_InfiniteInformation");
    ASSERT_TRUE(far.FinishPipQuest(&q2));

    QuestCatalog again;
    Fill(again);
    again.RobotName_ID = RobotNames::InfiniteInformation;
    // LoadData isn't called here: asking for the last finished quest reads the record by itself.
    EXPECT_EQ(again.LastFinishedQuest(), 2) << "a second catalogue of the robot reads the stored record";
    EXPECT_FALSE(again.CanGetQuest());
}

TEST_F(Catalog, AnEarlyUnlockReadsTheStoredRecordFirst) {
    ASSERT_TRUE(ben.FinishPipQuest(&q2));
    QuestCatalog fresh;  // the record not read yet, as after a restart of the app
    Fill(fresh);
    int raised = 0;
    fresh.OnCatalogStatusChanged.Add(&raised, [&] { ++raised; });
    // Nothing has been read into `fresh` yet. If the unlock saved without reading first, the
    // stored index 2 would be lost and the robot would offer the wrong quest.
    fresh.UnlockNew();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(fresh.CanGetQuest());
    EXPECT_EQ(fresh.GetNewPipQuest(), &q0) << "the finished quest is kept: the lift changes the time only";
    EXPECT_EQ(SaveStore::Load<QuestCatalogSave>(SaveLoad::Key(fresh.SaveKey())).LastFinishedQuest, 2);
}

TEST_F(Catalog, AnEmptyListOffersNothingAndAResetClearsTheQuests) {
    QuestCatalog empty;
    EXPECT_EQ(empty.GetNewPipQuest(), nullptr);

    q1.progress = QuestProgress::Active;
    q1.Delivered = 3;
    wake.progress = QuestProgress::Finish;
    int raised = 0;
    ben.OnCatalogStatusChanged.Add(&raised, [&] { ++raised; });
    ben.ResetQuests();
    // UnlockNew raises the event when a listener is there, so a count of zero shows that the reset
    // removed it. The reset also reaches the waking quest, which isn't in the list.
    ben.UnlockNew();
    EXPECT_EQ(raised, 0) << "the reset drops the listeners";
    EXPECT_EQ(q1.progress, QuestProgress::NotActive);
    EXPECT_EQ(q1.Delivered, 0);
    EXPECT_EQ(wake.progress, QuestProgress::NotActive);
}

}  // namespace
