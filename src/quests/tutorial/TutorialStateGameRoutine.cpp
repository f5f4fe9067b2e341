/*
 * Sets up a tutorial run in two parts. StartGame puts the pip and the level's props back at once,
 * while StartGameRoutine does what takes time: cameras, intro timeline, quest setup, the Ready
 * state and the late hiding of two objects. The managers are looked up when needed and skipped
 * when absent, so a scene lacking one still gets through the other steps.
 */
#include "quests/tutorial/TutorialStateGameRoutine.h"

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/hazards/FallingBGObjectsTrigger.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "flight/sequences/RocketLaunchTrigger.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/Timeline.h"
#include "quests/Pip_QuestController.h"
#include "quests/tutorial/EddyConversationManager.h"
#include "ui/core/UI_Manager.h"

namespace {
// Null when there is no run or the run has no spawn point; callers have to check.
SpawnPoint* RunSpawnPoint() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->spawnPoint.Get() : nullptr;
}

void SetUiState(UIState state) {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetUIState(state);
}
}  // namespace

void TutorialStateGameRoutine::Describe(Type<TutorialStateGameRoutine>& type) {
    type.FIELD(startDirector).FIELD(_Pickup).FIELD(_Eddy).FIELD(eddyConversationManager);
    type.FIELD(rocketTriggers).FIELD(fallingObjectsTriggers);
    type.ACTION(StartGame);
}

// The pip is moved only when both it and a spawn point exist. Empty entries in the two trigger
// lists are skipped.
void TutorialStateGameRoutine::StartGame() {
    SpawnPoint* spawn = RunSpawnPoint();
    if (FlightControlled* pip = Globals::FlownPip(); pip && spawn)
        pip->Object().SetPosition(spawn->Position());
    if (EddyConversationManager* eddy = eddyConversationManager.Get()) eddy->ResetEddyConversationManager();
    // A restart during the start routine would otherwise leave two of them setting up the same run.
    Restart(_startGameRoutine, StartGameRoutine());
    for (Ref<RocketLaunchTrigger>& rocket : rocketTriggers)
        if (rocket) rocket->ResetTrigger();
    for (Ref<FallingBGObjectsTrigger>& falling : fallingObjectsTriggers)
        if (falling) falling->ResetObjects();
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) cams->StopShake();
    if (spawn && spawn->tunnel) spawn->tunnel->SetActive();
}

ResumableRoutine TutorialStateGameRoutine::StartGameRoutine() {
    // Set in memory and in the save before the first wait, so leaving the game during the intro
    // still counts as having had the first launch.
    PersistantData::isFirstPlay = false;
    SaveStore::Save(SaveLoad::Key("FirstTimeRun"), false);
    FlightControlled* pip = Globals::FlownPip();
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) {
        cams->SetGameCameraTargets(camState::gameCam, pip ? &pip->Object() : nullptr, nullptr);
        cams->SetActiveCamera(camState::gameCam);
    }
    if (TimelinePlayer* director = startDirector.Get()) {
        // Rewound first, so that a restarted run sees the intro from its beginning; the camera
        // bindings are fixed before playback starts.
        director->SetTime(0);
        if (VirtualCameraController* cams = VirtualCameraController::Instance())
            cams->FixVirtualCameraBindings(director);
        director->Play();
        // Everything below waits for the timeline's full length: a 12 s intro delays the Ready
        // state by 12 s. Without a director there is no wait at all.
        co_await Seconds(director->Duration());
    }
    // Looked up again because the pip may have changed during the wait, which would leave the
    // earlier pointer stale.
    pip = Globals::FlownPip();
    // Control stays off while the quest and the game state change. There is no wait from here to
    // the line that gives it back, so the player loses no frames of input.
    if (pip) pip->DisableControl = true;
    SetUiState(UIState::PlayPreGame);
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) quests->SetupQuest();
    if (GameManager* run = GameManager::gameManager.Get()) run->SetGameState(GameManager::GameStates::Ready);
    SetUiState(UIState::PlayTutorial);
    if (pip) pip->DisableControl = false;
    // A restart within this second drops the hiding below; the new routine does it at its own end.
    co_await Seconds(kHideDelay);
    if (_Pickup) _Pickup->SetActive(false);
    if (_Eddy) _Eddy->SetActive(false);
}
