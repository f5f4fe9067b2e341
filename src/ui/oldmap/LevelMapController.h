#pragma once
// The older level map: a panel of numbered level buttons that switches whole scenes through the scene
// loader instead of the UI state machine. It runs the map panel, the play-button panel, the pre-game
// panel and the level page, and starts a level ("Runner_levels"), the endless mode ("Runner") or the
// tutorial. Every entry is a button or panel event of the scene that holds it.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class LevelData;
class LevelInfoScreen;
class LevelScore;
class UIAnimation;

class LevelMapController : public SceneComponent {
public:
    static void Describe(Type<LevelMapController>& type);

    /// Opens the map: at once with `quick`, else sliding down from above with the blur.
    void OpenLevelMap(bool quick);
    /// From the pause panel: sliding, with both the home and the back button.
    void OpenLevelMap_Pause();
    void CloseLevelMap();
    /// Slides the map out upward and gives the play-button panel back (unless opened in pause).
    void DisableLevelMap();
    void DisableAllPanels();
    void DisablePregameScreen();
    void EnablePlayButton();
    void DisablePlayButton();
    void DisablePlayButton_Panel();
    void EnablePregameScreen(Button* source);
    /// The level page for the run just finished, sliding in.
    void EnableLevelInfo();
    void EnableLevelInfo_FromMap(int level);
    /// A level button's choice: the level's page.
    void StartRunner(Button* source);
    /// The next level's page after a run (or the newest unlocked one).
    void ContinueToNextLevel();
    /// Plays the chosen level in "Runner_levels".
    void StartRunner();
    /// Asks first, in the modal confirm panel.
    void StartEndlessRunner();
    void StartRunner_Endless();
    void StartTutorial();
    void BackHome();
    void PlayUiClick();

    Ref<SceneObject> LevelMapContainer;
    Ref<LevelScore> levelScore;
    Ref<SceneObject> PlayButton;
    Ref<SceneObject> PregameScreen;
    LevelData* activeLevelData = nullptr;
    bool newLevel = false;
    bool LevelMapActive = false;
    Ref<UIAnimation> uiAnimation;  // the canvas's when left empty
    Ref<LevelInfoScreen> levelInfo;
    Ref<SceneObject> LevelInfoPanel;
    Ref<SceneObject> Map_BackButton;
    Ref<SceneObject> Map_HomeButton;
    bool isOpenedInGame = false;
    bool isOpenendInPause = false;

private:
    void OnCreate() override;
    void OnStart() override;
    UIAnimation* Animator();
    Vec2 _pregamePlace{0};  // the pre-game panel's authored place and scale
    Vec3 _pregameScale{1};
    void ShowCornerButtons();
};
