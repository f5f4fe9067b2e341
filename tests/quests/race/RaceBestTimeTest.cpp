// A race flown to its last balloon ends the level, and the level keeps its best time in the save,
// also for the next start of the app.
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "flight/run/RunFixture.h"
#include "platform/Resources.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/race/Balloon_QuestItem.h"

namespace {
class RaceBestTime : public RunScene {
protected:
    void OpenRace() {
        Write("data/quests/race.yaml", "type: PipQuest\nquestType: TimeTrial\n");
        std::string holder = "  - name: Race\n    QuestItem_Holder: {type: TimeTrial}\n    children:\n";
        for (int i = 0; i < 2; ++i)
            holder += "      - {name: B" + std::to_string(i) + ", at: [" + std::to_string(40 * i) +
                      ", 40], SpriteRenderer: {}, Balloon_QuestItem: {}, "
                      "CircleCollider2D: {radius: 6, isTrigger: true}}\n";
        Open("_overwriteTutorialProgress: 2", holder);
        Frames(1);
    }
    /// One race of `seconds` in flight, both balloons taken in their first band.
    void Race(float seconds) {
        run->SetGameState(GS::Reset);
        PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
        Pip_QuestController* quests = Pip_QuestController::Instance();
        quests->questTypes = {Resources::Load<PipQuest>("quests/race")};
        quests->SetupQuest();
        quests->StartQuest();
        run->activeFlightData.Duration = seconds;
        for (int i = 0; i < 2; ++i) {
            auto* balloon =
                Find((std::string("Race/B") + std::to_string(i)).c_str())->GetComponent<Balloon_QuestItem>();
            balloon->ItemScore = 1;
            balloon->TriggeredByPlayer();
        }
    }
};
}  // namespace

TEST_F(RaceBestTime, TheLastBalloonEndsTheRaceAndTheBestTimeOutlivesTheApp) {
    OpenRace();
    Race(31.25f);
    EXPECT_TRUE(run->IsFinished) << "the last balloon ends the level at once";
    EXPECT_FLOAT_EQ(SaveLoad::GetBestTime(1), 31.25f);
    Race(40);
    EXPECT_FLOAT_EQ(SaveLoad::GetBestTime(1), 31.25f) << "a slower race keeps the best";

    Frames(2);  // the frame's end writes the save out
    app.reset();
    MakeApp(RegisterGameTypes);  // a new start of the app on the same save folder
    EXPECT_FLOAT_EQ(SaveLoad::GetBestTime(1), 31.25f);
}
