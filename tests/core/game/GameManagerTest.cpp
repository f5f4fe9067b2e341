// The run controller: what each run state does on entry, continue, pause, restart, leaving, and the
// banking of a run's flowers at its level end.
#include <functional>

#include "core/game/RunFixture.h"
#include "core/save/SaveLoad.h"
#include "platform/SaveStore.h"
#include "platform/Time.h"

namespace {

using GS = GameManager::GameStates;

// Drives the run controller through its states by hand and checks what each entry, restart or exit
// does to the flight data, the level record, the time scale and the save. SetUp opens the main
// scene and runs one frame, so run and globalsC are ready in each test. Most tests enter PreGame
// first, because that is where a new run's data is set up. Timed effects are reached by advancing
// the clock with Run.
class GameManagerTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        OpenMain();
        Frames(1);
    }
};

TEST_F(GameManagerTest, SettingTheCurrentStateAgainRunsNothing) {
    run->SetGameState(GS::PreGame);
    run->activeFlightData.LevelPickups = 4;
    run->RunnerStart = true;
    run->SetGameState(GS::PreGame);
    // Entering PreGame clears the flight data, so the 4 set by hand survives only if the repeated
    // call returns early.
    EXPECT_EQ(run->activeFlightData.LevelPickups, 4) << "a second PreGame must not start the run again";
    EXPECT_TRUE(run->RunnerStart);
}

TEST_F(GameManagerTest, AContinueCountsOnTheLevelRecordAndTheNextFlightStartsNothingNew) {
    run->SetGameState(GS::PreGame);
    // Assigned after PreGame so that the counts below start from an empty record.
    run->activeLevelDataSave = LevelData_Save{};
    run->SetGameState(GS::Flight);
    run->SetGameState(GS::Crashed);
    run->Continue();
    EXPECT_EQ(run->getGameState(), GS::Ready);
    // This flight comes from Ready after a continue, so it must not raise LevelStart; only a
    // flight that follows PreGame does.
    run->SetGameState(GS::Flight);
    EXPECT_EQ(run->activeLevelDataSave->LevelStart, 1);
    EXPECT_EQ(run->activeLevelDataSave->LevelContinue, 1);

    run->Restart();
    EXPECT_EQ(run->getGameState(), GS::PreGame);
    run->SetGameState(GS::Flight);
    EXPECT_EQ(run->activeLevelDataSave->LevelStart, 2) << "a new run starts the count again";
    EXPECT_EQ(run->activeLevelDataSave->LevelContinue, 0);
}

TEST_F(GameManagerTest, ARestartBroadcastsTheResetReleasesThePauseAndSetsUpANewRun) {
    int resets = 0;
    globalsC->OnResetEvent.Add(&resets, [&resets] { ++resets; });
    run->SetGameState(GS::PreGame);
    run->SetGameState(GS::Flight);
    run->activeFlightData.LevelPickups = 3;
    run->PauseGame();
    // A pause slows time to a hundredth and does not stop it, so code waiting on game time still
    // creeps forward.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.01f);
    run->Restart();
    EXPECT_EQ(resets, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_EQ(run->getGameState(), GS::PreGame);
    EXPECT_EQ(run->activeFlightData.LevelPickups, 0) << "the dropped run's flowers are not kept";
    EXPECT_FALSE(run->RunnerStart);
}

TEST_F(GameManagerTest, TheCrashScreenOpensOnlyWhileTheRunIsStillCrashed) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> after;
        bool opens;
    };
    for (const Case& c :
         {Case{"left alone", nullptr, true}, Case{"restarted", [](GameManager& g) { g.Restart(); }, false},
          Case{"continued", [](GameManager& g) { g.Continue(); }, false},
          Case{"left for the hub", [](GameManager& g) { g.BackToTown(); }, false}}) {
        // Moves the UI off the fail screen that the first case leaves open; otherwise the next
        // case would see that old screen.
        Singleton<UI_Manager>::Instance()->SetUIState(UIState::PlayPickup);
        run->SetGameState(GS::PreGame);
        run->SetGameState(GS::Flight);
        run->SetGameState(GS::Crashed);
        Run(0.5);
        // The crash screen opens after a delay. Each action lands 0.5 s after the crash, while the
        // opening is still pending, and one more second is enough for it to show if nothing called
        // it off.
        if (c.after) c.after(*run);
        Run(1);
        EXPECT_EQ(UiState() == UIState::LevelEnd_Fail, c.opens) << c.what;
    }
}

// The controller remembers how many of the run's flowers are already banked and adds only the
// difference. From 10, five flowers give 15, the repeat adds 0, and a count of 7 adds 2 for 17.
// The restart clears that memory, so the next run's 2 count in full and give 19.
TEST_F(GameManagerTest, EachFlowerIsBankedOnceHoweverOftenTheLevelEnds) {
    SaveStore::Save(SaveLoad::Key("SoftCurrency"), 10);
    run->SetGameState(GS::PreGame);
    run->activeFlightData.LevelPickups = 5;
    run->IsFinished = true;
    run->SaveLevelProgression();
    run->SaveLevelProgression();
    EXPECT_EQ(SaveStore::Load<int>(SaveLoad::Key("SoftCurrency")), 15);
    run->activeFlightData.LevelPickups = 7;  // two more picked up after the first end
    run->SaveLevelProgression();
    EXPECT_EQ(SaveStore::Load<int>(SaveLoad::Key("SoftCurrency")), 17);

    run->Restart();
    run->activeFlightData.LevelPickups = 2;
    run->SaveLevelProgression();
    EXPECT_EQ(SaveStore::Load<int>(SaveLoad::Key("SoftCurrency")), 19) << "a new run banks its own";
}

TEST_F(GameManagerTest, LeavingSetsTheHubScreenAndSwitchesToTheHub) {
    struct Case {
        std::function<void(GameManager&)> leave;
        UI_MenuStates screen;
        int levelStep;
    };
    for (const Case& c :
         {Case{[](GameManager& g) { g.BackToTown(); }, UI_MenuStates::MainMenu, 0},
          Case{[](GameManager& g) { g.BackToTownEndScreen(); }, UI_MenuStates::LevelSelect, 0},
          Case{[](GameManager& g) { g.BackToTown_Map(); }, UI_MenuStates::MainMenu, 0},
          Case{[](GameManager& g) { g.BackToTown_NextLevel(); }, UI_MenuStates::LevelSelect, 1},
          Case{[](GameManager& g) { g.BackToTown_NewCharacter(); }, UI_MenuStates::CharacterSelect, 0}}) {
        // Every case changes these values, so each starts again from a paused run in level 3.
        globalsC->gameState = MainGameState::levels;
        PersistantData::LevelToPlay = 3;
        Time::timeScale = 0.01f;
        c.leave(*run);
        EXPECT_EQ(PersistantData::ui_targetScreen, c.screen);
        // Only BackToTown_NextLevel moves the number on, from 3 to 4.
        EXPECT_EQ(PersistantData::LevelToPlay, 3 + c.levelStep);
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        EXPECT_EQ(globalsC->gameState, MainGameState::mainMenu);
    }
}

}  // namespace
