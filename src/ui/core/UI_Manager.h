#pragma once
// The one UI controller of the main scene. It holds the UI state and, for each state, the panels shown
// in it: a switch hides the panels of the old list that the new one lacks and opens every panel of the
// new list. A few states do more on entry (the loading image, pausing the run, remembering the play
// state to come back to). It is also where the rest of the game finds the game-wide UI components.
//
// Placed once in the main scene, outside the hub and level roots; its panels serve both. A new manager
// stands at Load with no list open, so a first request for Load does nothing.
#include <vector>

#include "core/services/Singleton.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "ui/core/LoadImage.h"
#include "ui/core/UIState.h"

class Button;
class Camera;
class Currency;
class CanvasGroup;
class CanvasImage;
class LayoutRect;
class ParticleSystem;
class UIAnimation;
class UI_AudioVolume;
class UI_CharacterSelectManager;
class UI_Confirm;
class UI_CorePanel;
class UI_Danger;
class UI_EndScreen;
class UI_EndgameCancelation;
class UI_IntroImages;
class UI_LevelMap;
class UI_PickupCounterBar;
class UI_QuestInformation;
class UI_RewardPanel;
class UI_StageInfo;
class WaypointMarker;

class UI_Manager : public Singleton<UI_Manager> {
public:
    static void Describe(Type<UI_Manager>& type);

    using PanelList = std::vector<Ref<UI_CorePanel>>;

    /// Nothing when `newState` is in force; else its entry actions and its panels, keeping the old
    /// state as the previous one.
    void SetUIState(UIState newState);
    /// Hides the open panels that `list` lacks (at once with `instant`), then opens all of `list`.
    void ActivateList(const PanelList& list, bool instant);
    static bool ListContains(const PanelList& list, const UI_CorePanel* panel);
    /// The back of photo mode, pause and the menus.
    void SetPreviousState();
    /// Opens the intro-images panel; fades the shown image out with `_out`, else starts `type`.
    void Fade(bool _out, LoadImage type);
    /// At every hub entry: the moving image, the volumes, the currencies, the tutorial step.
    void Init();
    /// Ends the dialogue, shows the loading screen and starts the level to play.
    void SetPlayLevel();
    /// Wants the pages of the run's screens (the HUD, the quest bars, the talk panels) as a level
    /// opens: they show only once its opening has played, after the release of what the first seconds
    /// of the level left undrawn, and would otherwise be read again whole in the frame they appear.
    void WantRunArt();
    /// Wants the art of the panels `state` shows, for a screen coming in from under the loading screen.
    void WantScreenArt(UIState state) const;
    /// Switches the game to the level to play; nothing without one.
    void StartLevel();

    void SetCharacterSelect() { SetUIState(UIState::CharacterSelect); }
    void SetLevelSelect() { SetUIState(UIState::LevelSelect); }
    void SetClothing() { SetUIState(UIState::Clothing); }
    void SetShop() { SetUIState(UIState::Shop); }
    void SetSettings() { SetUIState(UIState::Settings); }
    void SetPause() { SetUIState(UIState::Pause); }
    void SetPhotoMode() { SetUIState(UIState::PhotoMode); }
    void SetPhotoAlbumMode() { SetUIState(UIState::PhotoAlbumMode); }
    void SetEmpty() { SetUIState(UIState::LevelHighlight); }

    void PlayOpenSound();
    /// Flies the unlock image from the middle of the screen to UI_Target, fading it out.
    void MoveImageTopRight();
    void DisableUnlockImage();
    void SetupMovingImage();

    /// The panels of a state; null for None.
    const PanelList* ListOf(UIState state) const;
    static bool IsPlayState(UIState state);
    /// Whether a screen stands over a run that must wait for it: the pause, the settings, photo mode,
    /// or the map opened from one of them (not the map the run's exit pipe opens, whose way back
    /// lets the pipe set the play screen itself). False without a manager.
    static bool RunCovered();

    UIState currentState = UIState::Load;
    UIState previousState = UIState::Load;
    /// The play state to return to; None when none is recorded.
    UIState previousGameState = UIState::None;
    PanelList _activeList;

    PanelList load, CharacterSelect, Shop, Clothing, Currency, LevelSelect, LevelHighlight, PlayPreGame;
    PanelList PlayPickup, PlayBalloon, PlayTutorial, PhotoMode, PhotoAlbumMode, Settings, Pause;
    PanelList LevelEnd_Finish, LevelEnd_Screen, LevelEnd_Fail;

    Ref<::Currency> ui_currency;  // the wallet display
    Ref<UI_Confirm> ui_confirm;
    Ref<UI_LevelMap> ui_levelMap;
    Ref<UI_CharacterSelectManager> ui_characterSelectManager;  // the hub's pip line-up
    Ref<UI_AudioVolume> ui_volume;
    Ref<UIAnimation> ui_animation;
    Ref<UI_Danger> ui_Danger;
    Ref<UI_QuestInformation> ui_questInformation;
    Ref<UI_PickupCounterBar> ui_pickupCounterBar;
    Ref<WaypointMarker> ui_WaypointMarker;
    Ref<UI_IntroImages> ui_introImages;
    Ref<UI_EndgameCancelation> ui_endgamecancelation;
    Ref<UI_EndScreen> ui_endscreen;
    Ref<UI_StageInfo> ui_stageInfo;       // the stage card of the map
    Ref<UI_StageInfo> ui_stageInfo_Game;  // the stage card of a run
    Ref<UI_RewardPanel> ui_RewardPanel;
    Ref<CanvasImage> ui_LoadingImage;
    Ref<SceneObject> TutorialImage_left;
    Ref<SceneObject> TutorialImage_right;
    Ref<CanvasGroup> _loadingGroup;
    Ref<CanvasImage> MoveingImage;
    Ref<LayoutRect> UI_Target;
    Ref<Button> UI_CameraButton;
    /// The panel shown after the game has been reset; off from creation on.
    Ref<SceneObject> RestartPanel;
    Ref<ParticleSystem> ui_particles;
    Ref<ParticleSystem> ui_particles_balloon;
    Ref<ParticleSystem> ui_particles_hearts;
    Ref<Button> ui_pausemenu_map;
    Ref<Button> ui_pausemenu_restart;
    Ref<Camera> UI_Cam;
    RoutineHandle _MoveImage;

private:
    void OnCreate() override;
    /// Moves the waypoint arrow while a time trial flies.
    void OnFrame() override;
    ResumableRoutine MoveImage();
};
