#pragma once
// One numbered button of the older map: its level, the level's saved record, and the marker of a
// newly unlocked level.
#include <optional>

#include "core/save/LevelData_Save.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
class LevelData;
class LevelScore;

class LevelButton : public SceneComponent {
public:
    static void Describe(Type<LevelButton>& type);

    /// The label shows lvl + 1; with a level, its record is looked up.
    void SetLevelData(LevelData* data, int lvl);
    void LoadThisLevelData();
    void LoadButton();
    /// The record's best pickup stars, 0 when never finished.
    int GetScore() const;
    /// The button's press: the map opens this level's page.
    void Choose();

    LevelData* levelData = nullptr;
    std::optional<LevelData_Save> levelData_Save;
    Ref<CanvasImage> StarImage;  // shown for a newly unlocked level
    Ref<CanvasText> label;
    Ref<CanvasImage> starsImage;  // the stars won, by GetLevelSprite
    Ref<LevelScore> levelScore;
    bool keepChecking = true;
    int Score = 0;
    int levelIndex = -1;

private:
    void OnCreate() override;
    ResumableRoutine CheckLoadedData();
    RoutineHandle _checking;
};
