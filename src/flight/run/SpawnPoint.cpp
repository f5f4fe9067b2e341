#include "flight/run/SpawnPoint.h"

#include "core/data/LevelData.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/PlaySfx.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Timeline.h"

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
    if (!tunnel) tunnel = Object().GetComponentInChildren<Level_Tunnel>(true);
}

void SpawnPoint::OnStart() { StartRoutine(SetMainSceneActive()); }

ResumableRoutine SpawnPoint::SetMainSceneActive() {
    Log::Info("waiting for screen");
    Init();
    co_return;
}

void SpawnPoint::Init() { StartGame(); }

void SpawnPoint::StartGame() {
    _runEnded = false;
    Restart(_startGameRoutine, StartGameRoutine());
}

void SpawnPoint::SetCharacterStartLocation() {}

ResumableRoutine SpawnPoint::StartGameRoutine() {
    if (tunnel) tunnel->SetStartState();
    SetCharacterStartLocation();
    co_await StartDirectorSequence();
    co_await Seconds(1);
    if (tunnel) tunnel->StartRoutine(false);
}

ResumableRoutine SpawnPoint::StartDirectorSequence() {
    if (startDirector) {
        startDirector->SetTime(0);
        startDirector->Play();
        co_await Seconds(startDirector->Duration());
    } else {
        co_await Seconds(1);
    }
}

void SpawnPoint::StartEndGame() {
    if (_runEnded) return;
    _runEnded = true;
    PlaySfx(SFXenums::UnlockCollectables);
    EndSeq_SaveAndData();
}

void SpawnPoint::EndSeq_SaveAndData() {
    if (!_lastPlayedLevel) _lastPlayedLevel.emplace();
    if (CurrentLevelData) _lastPlayedLevel->SceneName = CurrentLevelData->SceneName;
    _lastPlayedLevel->isClaimed = false;
}

void SpawnPoint::StartEndGameRoutine() { Restart(_endGameRoutine, EndGameRoutine()); }

ResumableRoutine SpawnPoint::EndGameRoutine() {
    Time::timeScale = 1;
    co_await NextFrame();
    PlaySfx(SFXenums::QuestComplete_EndGame);
    co_await NextFrame();
    PlaySfx(SFXenums::QuestComplete_Final);
    EndScorePanel();
}

void SpawnPoint::EndScorePanel() { PlaySfx(SFXenums::QuestComplete_PanelIn); }
