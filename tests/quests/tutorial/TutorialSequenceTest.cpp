// The tutorial's start, finale and end, and the introduction level's exit zone.
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"
#include "quests/tutorial/EddyConversationManager.h"
#include "quests/tutorial/FirstLevelEnd.h"
#include "quests/tutorial/TutorialFinalLaunchSequence.h"
#include "quests/tutorial/TutorialFixture.h"
#include "quests/tutorial/TutorialLevelEndTrigger.h"
#include "quests/tutorial/TutorialStateGameRoutine.h"

namespace {
using FS = FlightControlled::Flight_States;

class TutorialSequenceTest : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        Write("data/levels/next.yaml", "type: LevelData\nName: Next\nSceneName: Nowhere\nLevel: 1\n");
        Open(R"(  - name: Finale
    at: [300, 0]
    TutorialFinalLaunchSequence: {_PlayerTarget: /Target, _Eddy: /EddyArea, blockade: /Blockade, bgImage: /Image, text: /Text}
    CircleCollider2D: {radius: 30, isTrigger: true}
  - {name: Target, at: [300, 40]}
  - {name: Blockade}
  - {name: Image, CanvasGroup: {}}
  - {name: Text, CanvasGroup: {}}
  - name: EddyArea
    EddyConversationManager: {_Eddy: /Eddy}
  - {name: Eddy, active: false}
  - name: Start
    TutorialStateGameRoutine: {eddyConversationManager: /EddyArea, _Eddy: /Eddy}
  - name: End
    at: [600, 0]
    TutorialLevelEndTrigger: {_nextLevel: levels/next}
    CircleCollider2D: {radius: 30, isTrigger: true}
  - name: Exit
    at: [900, 0]
    FirstLevelEnd: {TimeBeforeTriggered: 2}
    CircleCollider2D: {radius: 30, isTrigger: true}
)");
        finale = &Get<TutorialFinalLaunchSequence>("Finale");
        Frames(1);
    }
    void FlyTo(float x) {
        Pip().Object().SetPosition({x, 0, 0});
        Frames(2);
    }
    float Alpha(const char* name) { return Get<CanvasGroup>(name).alpha; }
    TutorialFinalLaunchSequence* finale = nullptr;
};

TEST_F(TutorialSequenceTest, FinaleCatchesThePipOnlyOnceItIsKnockedOutOfFlight) {
    FlyTo(300);
    EXPECT_TRUE(finale->_isLaunched);
    FlyTo(0);
    FlyTo(300);   // a second contact starts nothing new
    Frames(200);  // 4 s: still flying, nothing caught, no fade
    EXPECT_EQ(Pip().flightState, FS::flight);
    EXPECT_EQ(Alpha("/Image"), 0);

    Pip().SetFlightState(FS::Landed);
    Frames(1);
    EXPECT_EQ(Pip().flightState, FS::DisabledKeepVelocity);
    Frames(60);  // 1.2 s into the fade
    EXPECT_EQ(Alpha("/Image"), 1);
    Frames(150);  // 4.2 s: the text is up, the pip is at its target, behind the picture
    EXPECT_EQ(Alpha("/Text"), 1);
    EXPECT_TRUE(On("/Blockade"));
    EXPECT_NEAR(Pip().Position().y, 40, 0.5f);
    Frames(300);  // 10.2 s: all faded away, Eddy shown, the pip free
    EXPECT_EQ(Alpha("/Image"), 0);
    EXPECT_TRUE(On("/Eddy"));
    EXPECT_EQ(Pip().flightState, FS::wait);
}

TEST_F(TutorialSequenceTest, RestartStopsTheFinaleAndItsFade) {
    FlyTo(300);
    Frames(130);
    Pip().SetFlightState(FS::Landed);
    Frames(60);
    ASSERT_EQ(Alpha("/Image"), 1);
    Globals::GameGlobals->ResetStage();
    EXPECT_EQ(Alpha("/Image"), 0);
    EXPECT_EQ(Alpha("/Text"), 0);
    EXPECT_FALSE(On("/Blockade"));
    EXPECT_FALSE(finale->_isLaunched);
    Pip().SetFlightState(FS::flight);
    FlyTo(0);
    Frames(600);  // the old fade would have shown the text and Eddy by now
    EXPECT_EQ(Alpha("/Image"), 0);
    EXPECT_EQ(Alpha("/Text"), 0);
    EXPECT_FALSE(On("/Eddy"));
    EXPECT_EQ(Pip().flightState, FS::flight);
}

TEST_F(TutorialSequenceTest, StartMarksTheFirstLaunchDoneAndARestartRunsOneStartRoutine) {
    PersistantData::isFirstPlay = true;
    auto& start = Get<TutorialStateGameRoutine>("Start");
    start.StartGame();
    EXPECT_FALSE(PersistantData::isFirstPlay);
    EXPECT_FALSE(SaveStore::Load<bool>(SaveLoad::Key("FirstTimeRun")));
    EXPECT_FALSE(SaveLoad::IsFirstRun());

    // Without a start timeline the routine waits 1 s before it hides Eddy; a second start meanwhile
    // replaces it, so Eddy, shown again between the two, stays up for the full second after it.
    Frames(25);
    Find("/Eddy")->SetActive(true);
    start.StartGame();
    Frames(30);
    EXPECT_TRUE(On("/Eddy"));
    Frames(25);
    EXPECT_FALSE(On("/Eddy"));
    EXPECT_EQ(GameManager::gameManager->getGameState(), GameManager::GameStates::Ready);
}

TEST_F(TutorialSequenceTest, EndTriggerFiresOnceAndPlaysTheNextLevelAsAPickupRun) {
    PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
    PersistantData::LevelToPlay = 0;  // as the intro leaves it
    FlyTo(600);
    auto& end = Get<TutorialLevelEndTrigger>("End");
    EXPECT_TRUE(end._hasBeenTriggered);
    EXPECT_EQ(Pip().flightState, FS::DisabledAndKinematic);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::Pickup);
    EXPECT_EQ(PersistantData::LevelDataToPlay, Resources::Load<LevelData>("levels/next"));
    EXPECT_EQ(PersistantData::LevelToPlay, 1);

    PersistantData::QuestTypeToPlay = QuestType::TimeTrial;
    Pip().SetFlightState(FS::flight);
    FlyTo(0);
    FlyTo(600);
    EXPECT_EQ(PersistantData::QuestTypeToPlay, QuestType::TimeTrial);
    EXPECT_EQ(Pip().flightState, FS::flight);
}

TEST_F(TutorialSequenceTest, ExitZoneFinishesAPipThatStaysAQuarterSecondOnce) {
    auto& exit = Get<FirstLevelEnd>("Exit");
    EXPECT_EQ(exit.TimeBeforeTriggered, 0.25f);
    FlyTo(900);
    Frames(8);  // 0.2 s in all
    FlyTo(0);
    EXPECT_EQ(Pip().flightState, FS::flight);
    FlyTo(900);
    Frames(12);
    EXPECT_EQ(Pip().flightState, FS::flightFinished);
    EXPECT_TRUE(exit._exitTriggered);
    Pip().SetFlightState(FS::flight);
    FlyTo(0);
    FlyTo(900);
    Frames(20);
    EXPECT_EQ(Pip().flightState, FS::flight);
}
}  // namespace
