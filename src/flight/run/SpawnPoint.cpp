/*
 * Drives a level from its opening to its end screen. Init registers the level with the run
 * controller and calls StartGame, which sets up weather and sound and then hands over to the
 * custom start event or to StartGameRoutine, a timed sequence of cameras, tunnel launch and quest
 * start. StartEndGame is the matching exit: it records the result first and only then chooses the
 * way to the end screen. `_runEnded` links the two, set by the one and cleared by the other, while
 * `_lastPlayedLevel` carries results over from run to run.
 */
#include "flight/run/SpawnPoint.h"

#include <cmath>

#include "core/audio/AudioObject.h"
#include "core/audio/MusicManager.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/LoadScene.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/hazards/Thunderstorm.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/PlaySfx.h"
#include "flight/run/RunUi.h"
#include "flight/run/Timetable.h"
#include "hub/gifts/GiftManager.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "platform/UsageAnalytics.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "quests/dialogue/DialogueManager.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_IntroImages.h"
#include "ui/core/UI_Manager.h"
#include "ui/end/UI_EndScreen.h"
#include "ui/end/UI_EndgameCancelation.h"
#include "ui/level/UI_Danger.h"
#include "ui/level/UI_InGame.h"
#include "ui/level/UI_QuestInformation.h"

using FS = FlightControlled::Flight_States;

namespace {
// Reads the quest type chosen for play, which is set apart from the quest controller's
// activeQuestType; some branches below test one and some the other.
bool TimeTrialToPlay() { return PersistantData::QuestTypeToPlay == QuestType::TimeTrial; }

void SetUiState(UIState state) {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetUIState(state);
}

QuestType ActiveQuestKind() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    return quest ? quest->type : QuestType::None;
}

FlightControlled* RunPip() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->localCharacter() : nullptr;
}
}  // namespace

void SpawnPoint::Describe(Type<SpawnPoint>& type) {
    type.FIELD(startDirector).FIELD(CurrentLevelData).FIELD(tunnel).FIELD(_overwriteTutorialProgress);
    type.FIELD(levelStart).FIELD(CustomStartEvent).FIELD(levelEnd).FIELD(CustomEndEvent);
    type.FIELD(ShowCameraButton)
        .FIELD(ShowCurrencyPanel)
        .FIELD(IsRaining)
        .FIELD(PauseMapButton)
        .FIELD(PauseRestartButton);
    type.FIELD(_lastPlayedLevel).FIELD(_runEnded);
    type.ACTION(Init)
        .ACTION(StartGame)
        .ACTION(SetCharacterStartLocation)
        .ACTION(StartEndGame)
        .ACTION(StartEndGameRoutine)
        .ACTION(EndScorePanel);
}

void SpawnPoint::OnCreate() {
    // A negative value leaves the cached step alone. The override is also skipped for a time
    // trial, but only when the quest controller and the chosen quest type both say so.
    if (_overwriteTutorialProgress >= 0) {
        Pip_QuestController* quests = Pip_QuestController::Instance();
        bool timeTrial = quests && quests->activeQuestType == QuestType::TimeTrial && TimeTrialToPlay();
        if (!timeTrial) SaveLoad::_tutProgress = _overwriteTutorialProgress;
    }
    if (!tunnel) tunnel = Object().GetComponentInChildren<Level_Tunnel>(true);
}

void SpawnPoint::OnStart() { StartRoutine(SetMainSceneActive()); }

ResumableRoutine SpawnPoint::SetMainSceneActive() {
    Log::Info("waiting for screen");
    // The first look is in the frame of start: an image already done lets the run start at once.
    for (;;) {
        UI_Manager* ui = UI_Manager::Instance();
        // A missing UI manager or missing intro images counts as done, so a scene without them
        // starts without waiting.
        if (!ui || !ui->ui_introImages || ui->ui_introImages->isImageDone) break;
        co_await NextFrame();
    }
    Init();
}

void SpawnPoint::Init() {
    if (Globals* globals = Globals::GameGlobals.Get())
        if (globals->_loadScene && CurrentLevelData)
            globals->_loadScene->_activeScene = CurrentLevelData->SceneName;
    // The run controller gets this spawn point and its level data before StartGame below, which
    // already works through that controller.
    if (GameManager* run = GameManager::gameManager.Get()) {
        run->SetSpawnPoint(this);
        run->SetLevelData(CurrentLevelData);
        run->SetGameState(GameManager::GameStates::PreGame);
    }
    if (UI_Manager* ui = UI_Manager::Instance()) {
        if (ui->ui_pausemenu_map) ui->ui_pausemenu_map->Object().SetActive(PauseMapButton);
        if (ui->ui_pausemenu_restart) ui->ui_pausemenu_restart->Object().SetActive(PauseRestartButton);
    }
    if (!ShowCurrencyPanel)
        if (Currency* wallet = RunUi(&UI_Manager::ui_currency))
            if (auto* panel = wallet->GetComponent<UI_CorePanel>()) panel->Hide(true, false);
    StartGame();
}

// Called for the first run and again at each restart, so everything here must be repeatable: the
// storm is switched off explicitly when it isn't raining, and the end flag is cleared so that
// StartEndGame works again.
void SpawnPoint::StartGame() {
    _runEnded = false;
    GameManager* run = GameManager::gameManager.Get();
    if (Thunderstorm* storm = run ? run->thunderStorm.Get() : nullptr) {
        if (IsRaining)
            storm->EnableStorm(true, false);
        else
            storm->DisableStorm();
    }
    Globals* globals = Globals::GameGlobals.Get();
    if (MusicManager* music = globals && globals->_audioObject ? globals->_audioObject->Music() : nullptr;
        music && CurrentLevelData) {
        // A time trial replaces only the music; the ambience still comes from the level data.
        music->SetMusicType(TimeTrialToPlay() ? MusicManager::MusicType::Racing : CurrentLevelData->musicType,
                            true, 0, true);
        music->SetAmbientType(CurrentLevelData->ambientType, true, 0);
    }
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->EnableSFX();
    // With a custom start, StartGameRoutine does not run at all: resetting the tunnel, placing the
    // pip, switching cameras and starting the quest are then left to the event's listeners.
    if (levelStart == LevelSequenceType::Custom && !TimeTrialToPlay())
        CustomStartEvent.Raise();
    else
        Restart(_startGameRoutine, StartGameRoutine());
    if (RunPip())
        if (UI_InGame* hud = FindAnyOfType<UI_InGame>(true)) hud->SetDangerExclamation(false);
    if (UI_Manager* ui = UI_Manager::Instance())
        if (ui->UI_CameraButton) ui->UI_CameraButton->Object().SetActive(ShowCameraButton);
}

void SpawnPoint::SetCharacterStartLocation() {
    FlightControlled* pip = Globals::FlownPip();
    if (pip && tunnel && tunnel->pipStartPoint) pip->Object().SetPosition(tunnel->pipStartPoint->Position());
}

ResumableRoutine SpawnPoint::StartGameRoutine() {
    Timetable plan;
    // The tunnel returns to its closed start state before the pip is put inside it.
    if (tunnel) tunnel->SetStartState();
    SetCharacterStartLocation();
    // StartEndGame starts the countdown only while this flag is false, so one left set by the
    // previous run would keep the next run from ending through it.
    if (UI_EndgameCancelation* countdown = RunUi(&UI_Manager::ui_endgamecancelation))
        countdown->EndingGame = false;
    co_await StartDirectorSequence();
    // The opening keeps a timetable of its own, so this one is moved on by the same length. With a
    // 4 s timeline the next After(1) falls due 5 s after the start, not 1 s.
    plan.Advance(startDirector ? startDirector->Duration() : 1);
    // A screen over the run (the pause, or the map or the settings opened from it, reached over a
    // restart's opening view) holds the start here and at each step after, the race's count too: the
    // start neither takes that screen away nor goes on under it.
    if (UI_Manager::RunCovered()) co_await plan.HoldWhile(&UI_Manager::RunCovered);

    // Looked up only now, after the waits, and allowed to be null: the camera then gets no target
    // and the later steps still run.
    FlightControlled* pip = RunPip();
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) {
        cams->SetGameCameraTargets(camState::gameCam, pip ? &pip->Object() : nullptr, nullptr);
        cams->SetActiveCamera(camState::gameCam);
    }
    if (GameManager* run = GameManager::gameManager.Get(); run && run->startDirector)
        run->startDirector->Play();
    // The pip sits in the pipe without control until the tunnel's launch sequence hands it over.
    if (pip) pip->DisableControl = true;
    SetUiState(UIState::PlayPreGame);
    co_await plan.After(1);
    if (UI_Manager::RunCovered()) co_await plan.HoldWhile(&UI_Manager::RunCovered);

    // The launch runs as the tunnel's own routine, so this one goes on at once and the quest start
    // or the count below overlaps it.
    if (tunnel) tunnel->StartRoutine(false);
    Pip_QuestController* quests = Pip_QuestController::Instance();
    // A level without a quest controller leaves here too, with the launch under way and no quest
    // to start.
    if (!quests || quests->activeQuestType != QuestType::TimeTrial) {
        if (quests) quests->StartQuest();
        co_return;
    }
    // A time trial counts down first; its quest starts half a second before the pip leaves the pipe.
    UI_QuestInformation* banner = RunUi(&UI_Manager::ui_questInformation);
    // The launch sequence began at D + 1, so the three counts end at D + 2, D + 3 and D + 4, and
    // the quest starts there, ahead of the launch at D + 4.5.
    for (const char* count : {"3!", "2!", "1!"}) {
        if (banner) banner->CustomHeader(count, false, "", true, false);
        co_await plan.After(1);
        if (UI_Manager::RunCovered()) co_await plan.HoldWhile(&UI_Manager::RunCovered);
    }
    if (banner) banner->ClosePanel();
    if (quests) quests->StartQuest();
}

ResumableRoutine SpawnPoint::StartDirectorSequence() {
    Timetable plan;
    VirtualCameraController* cams = VirtualCameraController::Instance();
    if (startDirector) {
        // The same player serves every restart, so it is rewound first, and its camera bindings
        // are set before it plays.
        startDirector->SetTime(0);
        if (cams) cams->FixVirtualCameraBindings(startDirector.Get());
        startDirector->Play();
        co_await plan.After(startDirector->Duration());
    } else {
        if (cams) {
            cams->SetCamPos(camState::startCam, Position());
            cams->SetActiveCamera(camState::startCam);
        }
        co_await plan.After(1);
    }
}

void SpawnPoint::StartEndGame() {
    // One level end per run: the bookkeeping below counts the quest, banks the flowers and saves.
    if (_runEnded) return;
    _runEnded = true;
    PlaySfx(SFXenums::UnlockCollectables);
    // Saving comes before the branches, so the result is kept whichever way the ending goes, even
    // if the countdown is cancelled.
    EndSeq_SaveAndData();
    if (TimeTrialToPlay()) {
        StartEndGameRoutine();
        return;
    }
    if (levelEnd == LevelSequenceType::Custom) {
        CustomEndEvent.Raise();
        return;
    }
    if (UI_EndgameCancelation* countdown = RunUi(&UI_Manager::ui_endgamecancelation);
        countdown && !countdown->EndingGame)
        countdown->PerformEndGameCountdown(true);
}

void SpawnPoint::EndSeq_SaveAndData() {
    if (LevelData* level = PersistantData::LevelDataToPlay)
        UsageAnalytics::LevelEnd("level " + std::to_string(level->Level), std::nullopt, true, {});
    // Made once and then reused, so OldStars, StarsReached and isClaimed from earlier runs of this
    // level are still there to compare with.
    if (!_lastPlayedLevel) _lastPlayedLevel.emplace();
    if (CurrentLevelData) _lastPlayedLevel->SceneName = CurrentLevelData->SceneName;

    GameManager* run = GameManager::gameManager.Get();
    Pip_QuestController* quests = Pip_QuestController::Instance();
    // A level without an item holder for the running quest, or played without a saved record, skips
    // the scores and gifts that need them; the rest is recorded and saved all the same.
    QuestItem_Holder* holder = quests ? quests->GetActiveItemHolder() : nullptr;
    std::optional<QuestType> held = holder ? std::optional(holder->type) : std::nullopt;
    // Points into the run controller's own optional, so scores written through it change the
    // controller's record, which must happen before SaveLevelProgression at the end.
    LevelData_Save* record = run && run->activeLevelDataSave ? &*run->activeLevelDataSave : nullptr;

    const int tutorial = SaveLoad::GetTutorialSteps();
    // A step of 0 or less marks the run as tutorial and skips the scores and gifts below. With
    // neither a tutorial nor a holder, QType keeps its earlier value.
    if (tutorial <= 0)
        _lastPlayedLevel->QType = QuestType::Tutorial;
    else if (held)
        _lastPlayedLevel->QType = *held;
    if (run) {
        run->QuestsFinished += 1;
        run->QuestFinished = true;
        run->IsFinished = true;
    }
    if (tutorial > 0 && held && quests) {
        if (*held == QuestType::Pickup) {
            if (SaveLoad::data_level) {
                SaveLoad::data_level->StarScore = quests->GetStarScore();
                SaveLoad::data_level->Score = quests->GetQuestScore();
            }
            // Takes the score from before this run, so it must come before the record is raised
            // further down. With a record of 2 and a run of 3 stars, OldStars becomes 2 and the
            // record 3; on the next run OldStars is no longer 0 and stays 2.
            if (_lastPlayedLevel->OldStars == 0 && record)
                _lastPlayedLevel->OldStars = record->Q_Pickup_Score;
        } else if (*held == QuestType::TimeTrial) {
            if (_lastPlayedLevel->OldStars == 0 && record) _lastPlayedLevel->OldStars = record->Q_Time_Score;
            if (run && run->activeLevelData) {
                const int level = run->activeLevelData->Level;
                const float flown = run->activeFlightData.Duration;
                float best = SaveLoad::GetBestTime(level);
                // Zero and NaN both stand for no time yet. Neither would compare greater than the
                // flown time, so each needs its own test. A best of 42.5 s becomes 40 after a 40 s
                // flight and stays 42.5 after one of 45 s.
                if (best == 0 || std::isnan(best) || best > flown) best = flown;
                SaveLoad::SaveBestTime(best, level);
            }
        }
        const int stars = quests->GetStarScore();
        GiftManager* gifts = Globals::GameGlobals ? Globals::GameGlobals->giftManager.Get() : nullptr;
        const int levelNumber = CurrentLevelData ? CurrentLevelData->Level : 0;
        if (*held == QuestType::Pickup) {
            // The record only ever rises; a weaker run leaves it as it was.
            if (record && stars > record->Q_Pickup_Score) record->Q_Pickup_Score = stars;
            if (gifts) gifts->AddUnlocked(levelNumber, stars);
        } else if (*held == QuestType::TimeTrial) {
            if (record && stars > record->Q_Time_Score) record->Q_Time_Score = stars;
            if (gifts) gifts->AddUnlockedExtra(levelNumber);
        }
        // An unclaimed result is replaced only by a better one, a claimed one by whatever comes
        // next. In a pickup quest with StarsReached at 3, a run of 2 stars leaves 3 while
        // unclaimed but sets 2 once claimed.
        if (_lastPlayedLevel->isClaimed || _lastPlayedLevel->StarsReached < stars) {
            if (*held == QuestType::Pickup)
                _lastPlayedLevel->StarsReached = stars;
            else if (record)
                _lastPlayedLevel->StarsReached = record->Q_Pickup_Score;
        }
    }
    // Cleared only after the test above has read it, so this run's result counts as unclaimed.
    _lastPlayedLevel->isClaimed = false;
    if (run) run->SaveLevelProgression();
}

void SpawnPoint::StartEndGameRoutine() { Restart(_endGameRoutine, EndGameRoutine()); }

ResumableRoutine SpawnPoint::EndGameRoutine() {
    // Set before the first wait, so the ending plays at normal speed whatever time scale the run
    // ended in.
    Time::timeScale = 1;
    if (UI_Danger* danger = RunUi(&UI_Manager::ui_Danger)) danger->StopDanger();
    co_await NextFrame();

    if (VirtualCameraController* cams = VirtualCameraController::Instance())
        cams->SetActiveCamera(camState::robotCam);
    SetUiState(UIState::LevelEnd_Finish);
    PlaySfx(SFXenums::QuestComplete_EndGame);
    // The pip stays in this state through the celebration, until EndScorePanel sets flightEnded.
    if (FlightControlled* pip = RunPip()) pip->SetFlightState(FS::DisabledKeepVelocity);
    UI_Manager* ui = UI_Manager::Instance();
    const QuestType kind = ActiveQuestKind();
    if (ui && kind == QuestType::Pickup && ui->ui_particles_hearts) ui->ui_particles_hearts->Play();
    if (ui && kind == QuestType::TimeTrial && ui->ui_particles_balloon) ui->ui_particles_balloon->Play();
    co_await NextFrame();

    PlaySfx(SFXenums::QuestComplete_Final);
    // Unlike the effects above, which depend on the quest kind, this burst of hearts comes at
    // every level end.
    if (ui && ui->ui_particles_hearts) ui->ui_particles_hearts->Emit(250);
    UI_QuestInformation* banner = RunUi(&UI_Manager::ui_questInformation);
    Pip_QuestController* quests = Pip_QuestController::Instance();
    // At tutorial step 1 or below, outside a time trial, the completed banner and its 0.1 s are
    // skipped and the panel simply closes.
    if (SaveLoad::GetTutorialSteps() > 1 || (quests && quests->activeQuestType == QuestType::TimeTrial)) {
        if (banner) banner->SetState(QuestStatusBarStates::QuestCompleted);
        co_await Seconds(0.1f);
    }
    if (banner) banner->ClosePanel();
    EndScorePanel();
}

void SpawnPoint::EndScorePanel() {
    PlaySfx(SFXenums::QuestComplete_PanelIn);
    SetUiState(UIState::LevelEnd_EndScreen);
    GameManager* run = GameManager::gameManager.Get();
    // Without a saved record the screen opens with a default one; without a run controller it is
    // not opened, though the dialogue and the flight are still ended below.
    if (UI_EndScreen* screen = RunUi(&UI_Manager::ui_endscreen); screen && run)
        screen->OpenEndScreen(run->activeLevelData, run->activeLevelDataSave.value_or(LevelData_Save{}));
    if (Globals* globals = Globals::GameGlobals.Get(); globals && globals->dialogManager)
        globals->dialogManager->KillDialogue();
    if (FlightControlled* pip = RunPip()) pip->SetFlightState(FS::flightEnded);
}
