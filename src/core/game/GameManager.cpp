/*
 * Drives one run from preparation to its end through SetGameState, whose entry actions prepare the
 * pip, count starts and schedule the crash screen. A restart passes through Reset into PreGame
 * within a single call, and PrepareRun wipes what the last run left. After each frame the current
 * state decides whether the pip can be steered and whether flight time counts. The ways out choose
 * a hub screen, then hand over to Globals through LoadCharacterSelect. Steps that must wait are
 * scheduled by method name, so they check on arrival whether they still apply.
 */
#include "core/game/GameManager.h"

#include <algorithm>

#include "core/analytics/RunAnalytics.h"
#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/SceneLoader.h"
#include "flight/fx/FX_Manager.h"
#include "flight/hazards/Thunderstorm.h"
#include "flight/pip/CharacterConstructor.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/FlightSettings.h"
#include "flight/run/RespawnPoint.h"
#include "flight/run/SpawnPoint.h"
#include "flight/tape/StickyTape.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueListener.h"
#include "quests/dialogue/DialogueManager.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/reset/ResetableObject.h"
#include "ui/cards/UI_StageInfo.h"
#include "ui/core/ModalConfirmPanel.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Manager.h"
#include "ui/end/UI_EndScreen.h"
#include "ui/level/UI_Danger.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/photo/PhotoModeManager.h"
#include "ui/settings/UI_AudioVolume.h"

// OpenCrashEndScreen, Unpause and LoadNewScene are also handed to CallLater as text, so a rename
// has to reach those strings as well as this list.
void GameManager::Describe(Type<GameManager>& type) {
    type.Base<Singleton<GameManager>>();
    type.FIELD(startDirector).FIELD(characterConstructor).FIELD(gameplayData).FIELD(QuestFinished);
    type.FIELD(gameState).FIELD(gameManager).FIELD(QuestsFinished).FIELD(flightControl).FIELD(RunnerStart);
    type.FIELD(IsFinished).FIELD(activeFlightData).FIELD(activeLevelData).FIELD(activeLevelDataSave);
    type.FIELD(spawnPoint).FIELD(SceneToLoad).FIELD(pip_questController).FIELD(thunderStorm);
    type.FIELD(photomanager).FIELD(respawnPoint).FIELD(uiAnimation).FIELD(fx_Manager).FIELD(_flowersBanked);
    type.ACTION(Init).ACTION(SetGameState).ACTION(Continue).ACTION(PauseGame).ACTION(UnpauseGame);
    type.ACTION(Unpause).ACTION(Restart).ACTION(RestartEndScreen).ACTION(ConfirmRestart);
    type.ACTION(ConfirmRestart_InGame).ACTION(ResetGame).ACTION(BackToTown).ACTION(BackToTownEndScreen);
    type.ACTION(BackToTown_NextLevel).ACTION(BackToTown_LevelSelect).ACTION(BackToTown_NewCharacter);
    type.ACTION(BackToTown_Map).ACTION(SaveLevelProgression).ACTION(SaveLevelData);
    type.ACTION(TransitionSceneStart).ACTION(LoadNewScene).ACTION(OpenCrashEndScreen);
    type.ACTION(CHEAT_ENDLEVEL).ACTION(PlayUiClick);
}

namespace {
SFXAudioManager* Effects() { return Singleton<SFXAudioManager>::Instance(); }
UI_Manager* Ui() { return Singleton<UI_Manager>::Instance(); }
UI_LevelMap* LevelMap() {
    UI_Manager* ui = Ui();
    return ui ? ui->ui_levelMap.Get() : nullptr;
}
}  // namespace

void GameManager::OnCreate() { gameManager = this; }

// Globals::FinishLevelLoad calls this once the level root is active. The stored volume levels are
// loaded before the sliders are set, so that the sliders show the loaded values.
void GameManager::Init() {
    gameManager = this;
    Application::targetFrameRate = 45;
    SaveLoad::LoadCurrency();
    if (CharacterConstructor* c = characterConstructor.Get()) c->CreateCharacter();
    if (UI_Manager* ui = Ui())
        if (UI_AudioVolume* volume = ui->ui_volume.Get()) {
            volume->LoadVolumeLevels();
            volume->SetLevelSliders();
        }
}

FlightControlled* GameManager::localCharacter() const { return flightControl.Get(); }

void GameManager::SetLocalCharacter(FlightControlled* pip) { flightControl = pip; }

void GameManager::SetSpawnPoint(SpawnPoint* spawn) { spawnPoint = spawn; }

void GameManager::SetLevelData(LevelData* ld) {
    activeLevelData = ld;
    // Emptied first, so that a level without a record on the map does not inherit the record of
    // the level before. What is kept is a copy: the start and continue counts change here and
    // reach the map when SaveLevelProgression hands the copy back.
    activeLevelDataSave.reset();
    if (UI_LevelMap* map = LevelMap())
        if (LevelData_Save* record = map->GetLevelDataSave(ld)) activeLevelDataSave = *record;
    if (!PersistantData::LevelDataToPlay) PersistantData::LevelDataToPlay = ld;
}

void GameManager::SetGameState(GameStates _state) {
    // The state starts out as Reset, so the first PreGame gets through. The new state is stored
    // before its actions run, which lets the Reset case call this method again for PreGame.
    if (_state == gameState) return;
    gameState = _state;
    switch (_state) {
        case GameStates::PreGame:
            if (UI_Manager* ui = Ui()) ui->Fade(true, LoadImage::Load);
            PrepareRun();
            break;
        case GameStates::Flight:
            QuestsFinished = 0;
            // Counts a run once. PrepareRun clears RunnerStart, so the first Flight raises
            // LevelStart, say from 3 to 4, and zeroes LevelContinue. A continue comes back through
            // Ready to Flight with RunnerStart still true, and LevelStart stays at 4.
            if (!RunnerStart && activeLevelDataSave) {
                activeLevelDataSave->LevelContinue = 0;
                activeLevelDataSave->LevelStart += 1;
            }
            RunnerStart = true;
            break;
        case GameStates::Crashed:
            CallLater("OpenCrashEndScreen", 1);
            break;
        case GameStates::AlbumMode:
            PauseGame();
            break;
        case GameStates::Reset:
            // The order matters: listeners hear the reset first, the clock returns to normal,
            // PreGame prepares the run, and then the spawn point starts it. UnpauseGame also
            // schedules Unpause, but PreGame has by then put the pip in DisabledAndKinematic,
            // which Unpause leaves alone. The state has moved on from Reset, so the next restart
            // is not refused as a repeat.
            if (Globals* g = Globals::GameGlobals.Get()) g->OnResetEvent.Raise();
            UnpauseGame();
            SetGameState(GameStates::PreGame);
            if (SpawnPoint* spawn = spawnPoint.Get()) spawn->StartGame();
            break;
        case GameStates::Ready:
        case GameStates::GameEnd:
        case GameStates::Pause:
            break;
    }
}

void GameManager::PrepareRun() {
    Globals* globals = Globals::GameGlobals.Get();
    // Globals::FlownPip and the art requests in Globals read the pip from here, so it is renewed
    // with each run.
    if (globals) globals->player = flightControl;
    if (PhotoModeManager* photo = photomanager.Get()) photo->Init();
    Time::timeScale = 1;
    FlightControlled* pip = flightControl.Get();
    if (pip) {
        pip->IsCrashed = false;
        // An energy zone of the last run, or of another level, has no say in this one.
        pip->disableEnergy = false;
        // A finished or half-strung tape of the last run would hang in this one, and a finished
        // tape ignores every puzzle item: a restarted puzzle could never be won.
        if (StickyTape* tape = pip->_stickyTape.Get()) tape->ClearForNewRun();
        pip->SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
    }
    QuestFinished = false;
    RunnerStart = false;
    IsFinished = false;
    // The whole record is replaced, so the pip's ID has to be written after it. _flowersBanked
    // starts over with it: if 30 stayed behind, the first 30 flowers of the new run would count as
    // already paid.
    activeFlightData = FlightData{};
    activeFlightData.PipID = PersistantData::selectedPipID;
    _flowersBanked = 0;
    if (UI_Manager* ui = Ui())
        if (UI_Danger* danger = ui->ui_Danger.Get()) danger->StopDanger();
    RunAnalytics::OpenRunRecord();
    if (globals)
        if (DialogueManager* d = globals->dialogManager.Get()) d->ResetDialogueManager();
    // Objects that are inactive in the hierarchy are passed over here, while the dialogue
    // listeners further down are reset without such a test.
    for (ResetableObject* r : FindAllOfType<ResetableObject>(false))
        if (r->Object().ActiveInHierarchy()) r->ResetObject();
    // The first active manager is set up and the search stops there; its groups are initialised
    // before they are reset.
    for (TriggerGroupManager* groups : FindAllOfType<TriggerGroupManager>(false))
        if (groups->IsActive()) {
            groups->InitAllGroups();
            groups->ResetTriggerGroups();
            break;
        }
    for (DialogueListener* robot : FindAllOfType<DialogueListener>(false)) robot->ResetDialogueListener();
    // Gives the respawn point the pip's present position to begin with, or the origin when there
    // is no pip. Continue later takes lastSafePostion from the same object.
    if (RespawnPoint* respawn = respawnPoint.Get()) respawn->Init(pip ? pip->Position() : Vec3(0));
}

// States not named here leave DisableControl as it was. PauseGame does not change the run state,
// so a run paused in flight still takes the Flight branch; what holds the pip then is its flight
// state, not DisableControl.
void GameManager::OnAfterFrame() {
    FlightControlled* pip = flightControl.Get();
    if (gameState == GameStates::Pause || gameState == GameStates::AlbumMode) {
        if (pip) pip->DisableControl = true;
    } else if (gameState == GameStates::Flight) {
        if (pip) pip->DisableControl = false;
        if (RespawnPoint* respawn = respawnPoint.Get()) respawn->KeepSpawnpointUpdated();
        activeFlightData.Duration += Time::deltaTime;
    }
    if (SFXAudioManager* sfx = Effects()) {
        // Any clock slower than normal silences the effects, not just the 0.01 of a pause. One of
        // the two calls is made every frame, without remembering which came last.
        if (Time::timeScale < 1)
            sfx->Pause_SFX();
        else
            sfx->Continue_SFX();
    }
}

void GameManager::OpenCrashEndScreen() {
    // A restart or a leave within the second after the crash has moved the run on: the screen
    // would cover the new run or the hub.
    if (gameState != GameStates::Crashed) return;
    if (UI_Manager* ui = Ui())
        if (UI_EndScreen* screen = ui->ui_endscreen.Get())
            screen->OpenCrashScreen(PersistantData::LevelDataToPlay);
    if (SFXAudioManager* sfx = Effects()) sfx->Play_SFX(SFXenums::death_generic);
}

// Picks the crashed run up again without PrepareRun, so flight time, pickups and the banked count
// carry on. The pip is refilled, shielded and moved before ContinueFlight lets it go.
void GameManager::Continue() {
    if (UI_Manager* ui = Ui())
        if (UI_StageInfo* card = ui->ui_stageInfo_Game.Get()) card->ClosePanel();
    Pip_QuestController* quests = pip_questController.Get();
    // The assigned controller comes first; the shared instance stands in when none is assigned.
    // With no controller or no active quest the screen state is left alone.
    if (!quests) quests = Singleton<Pip_QuestController>::Instance();
    if (quests && quests->ActiveQuest())
        if (UI_Manager* ui = Ui()) {
            if (quests->ActiveQuest()->type == QuestType::Pickup) ui->SetUIState(UIState::PlayPickup);
            if (quests->ActiveQuest()->type == QuestType::TimeTrial) ui->SetUIState(UIState::PlayBalloon);
        }
    // Written directly instead of through SetGameState; Ready has no entry actions, so none are
    // missed. Leaving Crashed also makes a crash screen that is still waiting give up when its
    // time comes.
    gameState = GameStates::Ready;
    if (FlightControlled* pip = flightControl.Get()) {
        // Full energy comes from the pip's settings; without settings the pip keeps what it had.
        // The display is refreshed after the value changes.
        pip->currentEnergy = pip->flightSettings ? pip->flightSettings->e_energy : pip->currentEnergy;
        pip->UpdateEnergyUI();
        pip->invincibleTimer = 5;
        pip->SetInvincibleBubble();
        pip->isInvincible = true;
        if (RespawnPoint* respawn = respawnPoint.Get()) pip->SetPosition(respawn->lastSafePostion);
        pip->ContinueFlight();
    }
    if (SFXAudioManager* sfx = Effects()) sfx->Play_SFX(SFXenums::G_Continue_Ingame);
    // Raises the count in the run's own copy of the record. The first Flight of a new run sets it
    // back to 0, so two continues in one run leave 2.
    if (activeLevelDataSave) activeLevelDataSave->LevelContinue += 1;
}

void GameManager::PauseGame() {
    // A hundredth of normal speed, not a full stop. Being below 1, it also makes OnAfterFrame
    // pause the sound effects.
    Time::timeScale = 0.01f;
    // A pip the launch pipe holds stays held, so that the unpause leaves it there for the launch.
    if (FlightControlled* pip = flightControl.Get();
        pip && pip->flightState != FlightControlled::Flight_States::DisabledAndKinematic)
        pip->SetFlightState(FlightControlled::Flight_States::DisabledNotKinematic);
}

// The clock returns at once and the pip half a second later, so the world is already moving when
// the pip gets its flight back.
void GameManager::UnpauseGame() {
    Time::timeScale = 1;
    CallLater("Unpause", 0.5f);
}

void GameManager::Unpause() {
    FlightControlled* pip = flightControl.Get();
    if (pip && pip->flightState != FlightControlled::Flight_States::DisabledAndKinematic)
        pip->SetFlightState(FlightControlled::Flight_States::flight);
}

// The record of the ending run is sent first, because Reset leads into PrepareRun, which opens the
// record of the next one. By the time this returns, the new run has been prepared.
void GameManager::Restart() {
    SaveLevelData(EndCause::InGameRetry);
    SetGameState(GameStates::Reset);
}

void GameManager::ConfirmRestart() { Restart(); }

void GameManager::RestartEndScreen() {
    SaveLevelData(EndCause::FinishRetry);
    SetGameState(GameStates::Reset);
}

void GameManager::ResetGame() { SetGameState(GameStates::Reset); }

void GameManager::ConfirmRestart_InGame() {
    ModalConfirmPanel* panel = ModalConfirmPanel::Instance();
    // Without a panel to ask in, nothing restarts.
    if (!panel) return;
    // The buttons may be pressed long after this method has returned, so they hold a Ref and look
    // the manager up again instead of keeping a bare pointer.
    Ref<GameManager> self = this;
    EventButtonDetails yes;
    yes.buttonTitle = "Again!";
    yes.action = [self] {
        GameManager* gm = self.Get();
        if (!gm) return;
        gm->Restart();
        // The new run's opening view is no time for the pause screen.
        UI_Manager* ui = Ui();
        if (ui && ui->currentState == UIState::Pause) ui->SetUIState(UIState::PlayPreGame);
    };
    EventButtonDetails no;
    no.buttonTitle = "Continue";
    no.action = [self] {
        // Asked over the pause screen, going on means leaving that screen, which releases the run
        // too; releasing the run alone would fly it on under the pause screen.
        UI_Manager* ui = Ui();
        if (ui && ui->currentState == UIState::Pause)
            ui->SetPreviousState();
        else if (GameManager* gm = self.Get())
            gm->UnpauseGame();
    };
    panel->NewChoice(yes, no, "Restart Flight?!");
}

// The target screen is set before the hub is asked for, as Globals reads it during the switch.
// Globals tells just LevelSelect apart: MainMenu, chosen here, opens the character select screen.
void GameManager::BackToTown() {
    SaveLevelData(EndCause::InGameQuit);
    PersistantData::ui_targetScreen = UI_MenuStates::MainMenu;
    LoadCharacterSelect();
}

void GameManager::BackToTownEndScreen() {
    SaveLevelData(EndCause::FinishQuit);
    PersistantData::ui_targetScreen = UI_MenuStates::LevelSelect;
    LoadCharacterSelect();
}

void GameManager::BackToTown_Map() {
    SaveLevelData(EndCause::None);
    PersistantData::ui_targetScreen = UI_MenuStates::MainMenu;
    LoadCharacterSelect();
}

// Sends no run record, and neither do the two methods that follow. SaveLevelProgression stores the
// finished level under LevelToPlay, so it has to come before this step: after finishing level 4,
// raising the number first would store 5.
void GameManager::BackToTown_NextLevel() {
    PersistantData::ui_targetScreen = UI_MenuStates::LevelSelect;
    PersistantData::LevelToPlay += 1;
    LoadCharacterSelect();
}

void GameManager::BackToTown_LevelSelect() {
    PersistantData::ui_targetScreen = UI_MenuStates::LevelSelect;
    LoadCharacterSelect();
}

void GameManager::BackToTown_NewCharacter() {
    PersistantData::ui_targetScreen = UI_MenuStates::CharacterSelect;
    LoadCharacterSelect();
}

// The common way out to the hub. The clock is put right because a pause may have slowed it, and
// the loading screen is asked for before Globals starts its switch, which later checks whether
// that screen covers everything.
void GameManager::LoadCharacterSelect() {
    if (Thunderstorm* storm = thunderStorm.Get()) storm->DisableStorm();
    Time::timeScale = 1;
    SceneLoader::levelHeader.clear();
    SceneLoader::subText.clear();
    if (UI_Manager* ui = Ui()) ui->SetUIState(UIState::Load);
    if (Globals* g = Globals::GameGlobals.Get()) g->SetGameState(MainGameState::mainMenu);
}

void GameManager::SaveLevelProgression() {
    // Only the flowers picked up since the last banking of this run count: a second level end of the
    // same run must not pay them out again.
    int unbanked = std::max(0, activeFlightData.LevelPickups - _flowersBanked);
    // With 12 flowers picked up and none banked, 12 are paid; at 15 a second call pays 3, and a
    // third pays 0. The lower bound of 0 keeps a pickup count below the banked one from taking
    // currency away.
    SaveLoad::SaveAddedSoftCurrency(unbanked);
    _flowersBanked += unbanked;
    if (SaveLoad::data_level) {
        SaveLoad::data_level->QuestFinished += 1;
        SaveLoad::data_level->QuestDuration = activeFlightData.Duration;
    }
    if (SFXAudioManager* sfx = Effects()) sfx->DisableJetpack();
    // Everything above happens on each call; everything below needs a finished level. A call with
    // IsFinished false still banks flowers and raises QuestFinished, but stores no level.
    if (!PersistantData::LevelDataToPlay || !IsFinished) return;
    if (SaveLoad::data_level) {
        SaveLoad::data_level->LevelFinished += 1;
        SaveLoad::data_level->LevelTimeFinished = static_cast<float>(Time::time);
    }
    SaveLoad::SaveFinishedLevel(PersistantData::LevelToPlay);
    UI_LevelMap* map = LevelMap();
    // Hands the run's copy of the record back to the map, with the starts and continues counted
    // since SetLevelData took it.
    if (map && activeLevelDataSave) map->SaveLevelData(*activeLevelDataSave);
    if (SpawnPoint* spawn = spawnPoint.Get())
        if (spawn->_lastPlayedLevel) {
            SaveLoad::SaveLastPlayedData(*spawn->_lastPlayedLevel);
            if (map) map->_lastPlayedLevel = spawn->_lastPlayedLevel;
        }
    activeFlightData.Finished += 1;
}

// Sends the analytics record and stores no progress; that is the work of SaveLevelProgression.
void GameManager::SaveLevelData(EndCause _cause) { RunAnalytics::SendRunRecord(_cause); }

void GameManager::TransitionSceneStart(const std::string& sceneToLoad) {
    Time::timeScale = 1;
    // The delayed call takes no argument, so the name waits in this field. A second request within
    // the half second replaces it.
    SceneToLoad = sceneToLoad;
    CallLater("LoadNewScene", 0.5f);
}

void GameManager::LoadNewScene() { Scenes::LoadInBackground(SceneToLoad, SceneLoadMode::Replace); }

void GameManager::CHEAT_ENDLEVEL() {
    if (SpawnPoint* spawn = spawnPoint.Get()) spawn->StartEndGame();
}

void GameManager::PlayUiClick() {
    if (SFXAudioManager* sfx = Effects()) sfx->Play_SFX(SFXenums::UI_Neutral);
}
