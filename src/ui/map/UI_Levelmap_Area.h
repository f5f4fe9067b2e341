#pragma once
// One level's button on the level map: its portrait, name, the line to the next area, and its star
// score or gifts. The map spawns one per level; the home area, placed in the scene, leads back to the
// hub from a level.
#include "platform/SceneComponent.h"
#include "ui/map/LevelmapAreaState.h"

class Button;
class CanvasImage;
class CanvasText;
class GameplayData;
class LevelData;
class UI_LevelMap;

class UI_Levelmap_Area : public SceneComponent {
public:
    static void Describe(Type<UI_Levelmap_Area>& type);

    Ref<Button> button;  // empty: the one on this object
    bool homeButton = false;
    /// The level shown. The home area needs one too: the map reads its tutorial flag.
    LevelData* _levelData = nullptr;
    Ref<CanvasText> levelName;
    bool _isActive = false;        // true only once the Played state was drawn
    Ref<UI_LevelMap> ui_levelMap;  // empty: found among the parents
    bool isHighlighted = false;
    LevelmapAreaState state = LevelmapAreaState::Locked;
    LevelmapAreaContentDisplay contentState = LevelmapAreaContentDisplay::none;
    GameplayData* data = nullptr;  // empty: the game's shared one
    Ref<CanvasImage> portraitFrame, portraitContent, levelmapButton, powerLine;
    Ref<CanvasImage> contentIcon;
    Ref<CanvasText> contentText;
    Ref<SceneObject> mainPanel;

    void Setup();
    /// The area's button: highlights it, unless it is locked or is the home area seen from the hub.
    void Pressed();
    /// Redraws; a highlighted area is drawn selected and keeps its stored state.
    void SetState(LevelmapAreaState NewState);
    void SetUnlocked();
    void SetLocked();
    void SetActive();
    void SetInactive();
    void StartUnlockSequence() { SetState(LevelmapAreaState::Unlocked); }
    bool IsActive() const { return _isActive; }
    /// The tuning asset it draws with: its own, else the game's.
    GameplayData* Data();

    void SetContentState(LevelmapAreaContentDisplay newState);
    void SetContent_None();
    void SetConent_Score();
    void SetContent_Gifts();

private:
    void OnCreate() override;
    void SetColors(Color color);
};
