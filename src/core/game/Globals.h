#pragma once
// The main scene's service locator, reached everywhere as Globals::GameGlobals. It holds the scene-wide
// services, the flown pip, the reverse-controls setting, the main game state (hub or level) and the
// run-reset broadcast. It starts the main scene and switches between the hub and a level run with a
// timed routine: the hub switch shows the hub root and its screens; the level switch loads the level's
// content scene in the background and hands over to the run controller once the content is there.
//
// Objects that keep state for one run restore it in an OnResetEvent handler: add it when enabled or
// armed (removing it first, so it is never there twice) and remove it when disabled.
#include "core/data/QuestType.h"
#include "core/game/MainGameState.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class AudioObject;
class CameraSceneController;
class Currency;
class DialogueManager;
class FinalGate;
class FlightControlled;
class GameManager;
class GameplayData;
class GiftManager;
class LevelData;
class Level_Tunnel;
class LoadScene;
class PipParts;
struct Sprite;
class TimelinePlayer;
class UIAnimation;
class UI_Permanent;
class UnlockedSprites;

class Globals : public SceneComponent {
public:
    static void Describe(Type<Globals>& type);

    using ResetEvent = Event<>;

    /// Stops a running switch and starts a new one for `_state`, also when it is already the state.
    void SetGameState(MainGameState _state);
    /// Called by LoadScene once the level content scene is open: the run controller takes over.
    void FinishLevelLoad();
    /// While a level loads, once its content has been read: if the loading screen covers everything,
    /// the hub stops drawing, and the art only the scenes being left drew is given back before the
    /// level's comes in; what the level and the run will draw is kept. True when it did.
    bool LeaveUnderLoadingScreen();
    /// Raises OnResetEvent, as a restart does.
    void ResetStage();
    void LoadReverseControls();
    /// Hub ambience and music.
    void StartMusic();
    /// Asks for confirmation of the full reset of the game.
    void ResetGame();
    /// Empties the save and the cross-scene state and shows the restart panel.
    void ConfirmedReset();
    /// The hub button of a level: leaves the run for the hub.
    void SetMainMenu();
    void ReEnterMainMain();
    void PlayUiClick();
    void UnlockAllLevels();
    void CHEAT_SoftCurreny();
    void CHEAT_HardCurreny();

    static inline Ref<Globals> GameGlobals;
    /// The flown pip of the running game; null before the main scene has built it or after it is gone.
    static FlightControlled* FlownPip();

    Ref<Currency> softCurrency;
    Ref<UIAnimation> uiAnimation;
    Ref<CameraSceneController> _camSceneController;
    Ref<LoadScene> _loadScene;
    Ref<UI_Permanent> ui_perm;
    Sprite* _energyIcon = nullptr;
    Sprite* _flowerIcon = nullptr;
    Ref<SceneObject> _cameras;
    Ref<AudioObject> _audioObject;
    Ref<DialogueManager> dialogManager;
    Ref<FlightControlled> player;  // the flown pip; set by its construction and at every run set-up
    PipParts* _partsDatabase = nullptr;
    Ref<UnlockedSprites> unlockedsprites;
    Ref<Level_Tunnel> mainMenuTunnel;
    Ref<GiftManager> giftManager;
    /// Flown at the very first launch; its run shows the intro image instead of the loading image.
    LevelData* StartLevel = nullptr;
    GameplayData* gameplayData = nullptr;
    Ref<SceneObject> _MainMenuObject;       // the hub root
    Ref<TimelinePlayer> enter_timeline;     // hub entry towards the pip line-up
    Ref<TimelinePlayer> enterMap_timeline;  // hub entry towards the level map
    Ref<FinalGate> finalGateObject;
    Ref<SceneObject> _LevelsObject;  // the level root
    Ref<GameManager> _gameManager;
    int _DEBUG_overwriteTutorialStep = -1;
    // editor keeps the first launch in the hub; levels starts every launch in the start level
    MainGameState _debugState = MainGameState::mainMenu;
    QuestType activeQuestType = QuestType::None;
    bool _cheatLevels = false;
    bool Reverse_Controls = false;
    /// Changes at the first step of every switch, not when the switch is complete.
    MainGameState gameState = MainGameState::editor;
    ResetEvent OnResetEvent;
    RoutineHandle _switchGameState;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;
    ResumableRoutine SwitchGameState(MainGameState _state);
};
