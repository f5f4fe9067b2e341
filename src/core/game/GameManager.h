#pragma once
// The run controller of the main scene: the run state and what each state does on entry, the run's
// statistics record, the level being played and its saved record, and the operations that continue,
// pause, restart and leave a run. The level's spawn point registers with it and sets PreGame; the
// flown pip turns Ready into Flight at its first touch and reports a crash.
//
// Entry actions run inside SetGameState, before it returns.
#include <optional>
#include <string>

#include "core/analytics/DATA_level.h"
#include "core/data/OptionalValue.h"
#include "core/save/FlightData.h"
#include "core/save/LevelData_Save.h"
#include "core/services/Singleton.h"
#include "platform/Enum.h"
#include "platform/Ref.h"

class CharacterConstructor;
class FX_Manager;
class FlightControlled;
class GameplayData;
class LevelData;
class PhotoModeManager;
class Pip_QuestController;
class RespawnPoint;
class SpawnPoint;
class Thunderstorm;
class TimelinePlayer;
class UIAnimation;

class GameManager : public Singleton<GameManager> {
public:
    static void Describe(Type<GameManager>& type);

    /// GameEnd and Pause are never set: a pause keeps the run state and only holds the pip.
    MEMBER_ENUM(GameStates, PreGame, Ready, Flight, Crashed, GameEnd, Pause, AlbumMode, Reset)

    /// Level set-up once the content scene is open: frame rate, currencies, the pip, volume sliders.
    void Init();
    void SetSpawnPoint(SpawnPoint* spawn);
    /// The run's level and the level map's record of it; a level opened without the map becomes the
    /// level to play.
    void SetLevelData(LevelData* ld);
    /// Nothing when `_state` is already the state; otherwise its entry actions run at once.
    void SetGameState(GameStates _state);
    GameStates getGameState() const { return gameState; }
    FlightControlled* localCharacter() const;
    void SetLocalCharacter(FlightControlled* pip);

    /// After a crash: the pip, full of energy and invincible for a while, back at its last safe place.
    void Continue();
    void PauseGame();
    void UnpauseGame();
    /// Gives the pip its flight back, unless a restart came in between.
    void Unpause();

    void Restart();
    void RestartEndScreen();
    void ConfirmRestart();
    /// Asks first, in the modal confirm panel.
    void ConfirmRestart_InGame();
    void ResetGame();

    void BackToTown();
    void BackToTownEndScreen();
    void BackToTown_NextLevel();
    void BackToTown_LevelSelect();
    void BackToTown_NewCharacter();
    void BackToTown_Map();

    /// The level is done: banks the run's flowers and stores the finished level and its records. The
    /// flowers of one run are banked once, however often the level end is reached.
    void SaveLevelProgression();
    /// Records how the run ended and sends its analytics record.
    void SaveLevelData(EndCause _cause);
    /// After 0.5 s loads `sceneToLoad` in place of every open scene.
    void TransitionSceneStart(const std::string& sceneToLoad);
    void LoadNewScene();
    /// Opens the crash screen; only while the run is still Crashed.
    void OpenCrashEndScreen();
    void CHEAT_ENDLEVEL();
    void PlayUiClick();

    Ref<TimelinePlayer> startDirector;
    Ref<CharacterConstructor> characterConstructor;
    GameplayData* gameplayData = nullptr;
    bool QuestFinished = false;
    GameStates gameState = GameStates::Reset;
    static inline Ref<GameManager> gameManager;
    int QuestsFinished = 0;
    Ref<FlightControlled> flightControl;
    bool RunnerStart = false;  // from the run's first flight on; a continue resumes in flight
    bool IsFinished = false;   // set by the spawn point's level end before it saves the progression
    FlightData activeFlightData;
    LevelData* activeLevelData = nullptr;
    std::optional<LevelData_Save> activeLevelDataSave;
    Ref<SpawnPoint> spawnPoint;
    std::string SceneToLoad;
    Ref<Pip_QuestController> pip_questController;
    Ref<Thunderstorm> thunderStorm;
    Ref<PhotoModeManager> photomanager;
    Ref<RespawnPoint> respawnPoint;
    Ref<UIAnimation> uiAnimation;
    Ref<FX_Manager> fx_Manager;
    /// Flowers of this run already added to the saved currency, so a second level end adds only newer ones.
    int _flowersBanked = 0;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void PrepareRun();
    void LoadCharacterSelect();
};
