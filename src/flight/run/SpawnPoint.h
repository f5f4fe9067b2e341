#pragma once
// A level's side of a run, placed at its start. Once the loading or intro image is gone it registers
// the level with the run controller and starts the first run; it starts every later run when the run
// controller restarts; and every level end goes through StartEndGame, which records and saves the
// result and then leads to the end screen: at once in a time trial, through the level's own end
// event, or after the cancellable end countdown.
//
// Timings of a normal run, in seconds after StartGame, D the start timeline's length (1 without one):
//   0 storm, music, sounds; tunnel closed, pip inside; start timeline or start camera
//   D game camera on the pip, UI PlayPreGame;  D + 1 the tunnel's launch sequence, quest started
//   D + 3 door open;  D + 4.5 pip launched;  D + 4.6 run in flight;  D + 5.6 tunnel armed as exit
#include <optional>

#include "core/data/OptionalValue.h"
#include "core/save/LastPlayedLevel.h"
#include "platform/Enum.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class LevelData;
class Level_Tunnel;
class TimelinePlayer;

ENUM(LevelSequenceType, Normal, Custom)

class SpawnPoint : public SceneComponent {
public:
    static void Describe(Type<SpawnPoint>& type);

    /// Once per level load, when the screen is free: registers the level and starts the first run.
    void Init();
    /// Starts one run; the run controller calls it again at every restart.
    void StartGame();
    /// Puts the flown pip at the tunnel's start point.
    void SetCharacterStartLocation();
    /// Ends the run; every level end begins here. Runs once per run: a second call before the next
    /// run starts is ignored, so nothing is recorded, counted or banked twice.
    void StartEndGame();
    /// The level-end bookkeeping and saves.
    void EndSeq_SaveAndData();
    /// Restarts the end routine, which leads to the end screen.
    void StartEndGameRoutine();
    void EndScorePanel();

    Ref<TimelinePlayer> startDirector;  // without one the start camera shows for 1 s
    LevelData* CurrentLevelData = nullptr;
    Ref<Level_Tunnel> tunnel;             // when empty, the first among the children
    int _overwriteTutorialProgress = -1;  // 0 or more replaces the cached tutorial step
    LevelSequenceType levelStart = LevelSequenceType::Normal;
    SceneEvent CustomStartEvent;  // replaces the start routine (never in a time trial)
    LevelSequenceType levelEnd = LevelSequenceType::Normal;
    SceneEvent CustomEndEvent;  // replaces the end countdown (never in a time trial)
    bool ShowCameraButton = true;
    bool ShowCurrencyPanel = true;
    bool IsRaining = false;
    bool PauseMapButton = true;
    bool PauseRestartButton = true;
    RoutineHandle _startGameRoutine;
    RoutineHandle _endGameRoutine;
    /// The last finished run of this level, made at the first level end and kept for the life of the
    /// level scene, across restarts.
    std::optional<LastPlayedLevel> _lastPlayedLevel;
    /// This run has ended; cleared when the next run starts.
    bool _runEnded = false;

private:
    void OnCreate() override;
    void OnStart() override;
    ResumableRoutine SetMainSceneActive();
    ResumableRoutine StartGameRoutine();
    ResumableRoutine StartDirectorSequence();
    ResumableRoutine EndGameRoutine();
};
