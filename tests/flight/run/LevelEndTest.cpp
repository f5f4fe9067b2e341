// The level end at the spawn point: what it records and saves, with or without the quest's item
// holder and the level's saved record, and that one run ends once.
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "flight/run/RunFixture.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "ui/core/UI_Manager.h"

namespace {

// Sets up a scored pickup run and ends it through the spawn point, then compares the level record,
// the last played data and the banked flowers. Score opens a new scene and must run before quests
// is used.
class LevelEnd : public RunScene {
protected:
    /// A pickup run scored 2 of 3, with the holder and the saved record as asked.
    void Score(bool withHolder, bool withRecord) {
        Write("data/quests/pickup.yaml", "type: PipQuest\nquestType: Pickup\n");
        Open("_overwriteTutorialProgress: 2", "  - {name: Holder, QuestItem_Holder: {type: Pickup}}\n");
        Frames(1);
        quests = Pip_QuestController::Instance();
        quests->SetActiveQuest(Resources::Load<PipQuest>("quests/pickup"));
        // Emptied first so that withHolder alone decides whether the quest has a holder, whatever
        // the scene itself put in the list.
        quests->QuestItemHolders.clear();
        if (withHolder)
            quests->QuestItemHolders.emplace_back(Find("Holder")->GetComponent<QuestItem_Holder>());
        quests->SetupTargetScore(3);
        quests->AddScore(2);
        if (withRecord) {
            LevelData_Save record;
            // Starts below the run's score of 2, so a record left alone (1) can be told from one
            // that was written (2).
            record.Q_Pickup_Score = 1;
            run->activeLevelDataSave = record;
        } else {
            run->activeLevelDataSave.reset();
        }
        run->activeFlightData.LevelPickups = 7;
    }
    /// The flowers in the save.
    static int Banked() {
        // A save without the key counts as 0, so the first end can be measured like later ones.
        std::string key = SaveLoad::Key("SoftCurrency");
        return SaveStore::Exists(key) ? SaveStore::Load<int>(key) : 0;
    }
    Pip_QuestController* quests = nullptr;
};

TEST_F(LevelEnd, ScoresNeedTheHolderAndTheRecordButTheRestIsSavedWithoutThem) {
    struct Case {
        bool holder, record;
        int pickupScore;  // the record's, after the end; -1 for no record
        int starsReached;
    };
    // The stars follow the holder alone, while the record's score changes from 1 to 2 only when
    // holder and record are both there. With a holder but no record, the 2 stars still reach the
    // last played data.
    const Case cases[] = {
        {false, false, -1, 0}, {true, false, -1, 2}, {false, true, 1, 0}, {true, true, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "holder " << c.holder << ", record " << c.record);
        Score(c.holder, c.record);
        // Read afresh in each case, so the check sees just the 7 flowers of this end and not what
        // earlier cases banked.
        const int flowersBefore = Banked();
        spawn->StartEndGame();
        EXPECT_TRUE(run->IsFinished);
        EXPECT_EQ(run->QuestsFinished, 1);
        EXPECT_EQ(run->activeLevelDataSave ? run->activeLevelDataSave->Q_Pickup_Score : -1, c.pickupScore);
        std::optional<LastPlayedLevel> saved = SaveLoad::LoadLastPlayedData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->SceneName, "Test");
        EXPECT_EQ(saved->StarsReached, c.starsReached);
        EXPECT_FALSE(saved->isClaimed);
        EXPECT_EQ(Banked(), flowersBefore + 7) << "the flowers are banked";
    }
}

TEST_F(LevelEnd, ASecondEndInOneRunRecordsAndBanksNothingAndTheNextRunEndsAgain) {
    Score(true, true);
    spawn->StartEndGame();
    const int banked = Banked();
    // Raised from 7 to 9 so that a second banking would show, whether it added the whole 9 or just
    // the 2 new ones.
    run->activeFlightData.LevelPickups = 9;  // two more picked up after the end
    spawn->StartEndGame();
    EXPECT_EQ(run->QuestsFinished, 1);
    EXPECT_EQ(Banked(), banked);

    run->SetGameState(GS::Reset);  // a restart: a new run, with its own flowers
    EXPECT_EQ(run->getGameState(), GS::PreGame);
    // Set after the reset, because a new run counts from nothing. The full 4 is then banked,
    // although the run before had already reached 9.
    run->activeFlightData.LevelPickups = 4;
    spawn->StartEndGame();
    EXPECT_EQ(Banked(), banked + 4);
}

}  // namespace

namespace {

TEST_F(LevelEnd, ATimeTrialKeepsTheBestTimeAndGoesToTheEndScreenAtOnce) {
    Write("data/quests/race.yaml", "type: PipQuest\nquestType: TimeTrial\n");
    Open("_overwriteTutorialProgress: 2", "  - {name: Holder, QuestItem_Holder: {type: TimeTrial}}\n");
    Frames(1);
    // This is static state, not part of the scene that Open loads, so the test sets it itself
    // before the first end.
    PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
    Pip_QuestController* race = Pip_QuestController::Instance();
    race->SetActiveQuest(Resources::Load<PipQuest>("quests/race"));
    race->QuestItemHolders = {Find("Holder")->GetComponent<QuestItem_Holder>()};
    // The faster time comes first: 42.5 is stored, then 50 must leave it standing. In the other
    // order the check for 42.5 would fail after the first run.
    for (float flown : {42.5f, 50.0f}) {
        // Each pass needs its own reset, since a run that has ended ignores another StartEndGame.
        // The duration is set afterwards so that it belongs to the new run.
        run->SetGameState(GS::Reset);
        run->activeFlightData.Duration = flown;
        const double ended = Time::time;
        spawn->StartEndGame();
        double atScreen =
            TimeWhen([] { return UI_Manager::Instance()->currentState == UIState::LevelEnd_EndScreen; }, 2);
        // Two frames of 0.02 s and the 0.1 s banner make 0.14 s; the tolerance allows about two
        // frames either way.
        EXPECT_NEAR(atScreen - ended, 0.14, 0.041) << "two frames and the banner's 0.1 s";
        EXPECT_FLOAT_EQ(SaveLoad::GetBestTime(1), 42.5f) << flown;
    }
}

}  // namespace
