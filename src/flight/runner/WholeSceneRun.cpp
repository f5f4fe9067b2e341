/*
 * Drives a scene made for a single run. The first frame that finds Globals chooses a level, stores
 * it in PersistantData and switches the game state to levels; later frames record the finish and
 * load homeScene once the state is back at mainMenu. The leaving flag is shared by Home, Replay
 * and OnFrame, so that a scene load under way is not followed by a second one.
 */
#include "flight/runner/WholeSceneRun.h"

#include <algorithm>

#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/SceneLoader.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "ui/oldmap/LevelInfoScreen.h"

void WholeSceneRun::Describe(Type<WholeSceneRun>& type) {
    type.FIELD(level).FIELD(catalogue).FIELD(homeScene).FIELD(started).FIELD(leaving).FIELD(opensNext);
    type.FIELD(openedNext).FIELD(flownIndex);
    type.ACTION(Home).ACTION(Replay);
}

void WholeSceneRun::Home() {
    if (GameManager* run = GameManager::gameManager.Get())
        run->BackToTown();
    else if (!leaving) {
        leaving = true;
        SceneLoader::Instance()->Load_NewScene(homeScene);
    }
}

void WholeSceneRun::Replay() {
    if (leaving) return;
    leaving = true;
    if (GameManager* run = GameManager::gameManager.Get()) run->SaveLevelData(EndCause::InGameRetry);
    // The time scale is global and would carry over into the reloaded scene, so a replay from a
    // paused run would start frozen.
    Time::timeScale = 1;
    SceneLoader::LoadNewSceneNow(Object().GetScene()->Name());
}

void WholeSceneRun::OnFrame() {
    Globals* globals = Globals::GameGlobals.Get();
    if (!globals) return;
    if (!started) {
        // Globals opened the hub at its start; this scene has none, so the run replaces that switch.
        started = true;
        LevelData* toPlay = level;
        flownIndex = std::max(PersistantData::LevelToPlay, 0);
        if (!toPlay && catalogue) toPlay = catalogue->GetLevelData(flownIndex);
        if (!toPlay) {
            Log::Error("{}: no level to fly; back to {}", Path(), homeScene);
            leaving = true;
            SceneLoader::Instance()->Load_NewScene(homeScene);
            return;
        }
        PersistantData::LevelDataToPlay = toPlay;
        if (PersistantData::QuestTypeToPlay == QuestType::None)
            PersistantData::QuestTypeToPlay = QuestType::Pickup;
        globals->SetGameState(MainGameState::levels);
        return;
    }
    // Comes before the hub check, so a finish first seen in the frame that leaves is still
    // recorded.
    if (GameManager* run = GameManager::gameManager.Get()) RecordFinish(*run);
    // Every way out of a run ends in the hub switch; the hub is in the main scene.
    if (!leaving && globals->gameState == MainGameState::mainMenu) {
        leaving = true;
        SceneLoader::Instance()->Load_NewScene(homeScene);
    }
}

void WholeSceneRun::RecordFinish(GameManager& run) {
    // IsFinished can stay true over many frames, so openedNext lets this through once. A level set
    // directly has no place in the catalogue's order, hence no next one.
    if (!opensNext || openedNext || !run.IsFinished || level || !catalogue) return;
    openedNext = true;
    LevelInfoScreen::RecordFinishedRun(run);
    // Flying index 4 gives 5: a saved value of 4 moves on to 5, one of 7 stays.
    const int next = flownIndex + 1;
    // Never take back a level the save has opened already.
    if (catalogue->HaveLevel(next) && SaveLoad::LoadNewUnlockedLevels() < next)
        SaveLoad::SaveFinishedLevel(next);
}
