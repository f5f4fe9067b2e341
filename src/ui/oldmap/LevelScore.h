#pragma once
// The older map's level buttons and its two saved unlock counters: the highest unlocked level and the
// level unlocked by the last finished run, still to be revealed. Revealing copies the second into the
// first, so it happens once.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class Button;
class LevelData;
class LevelData_Catalogus;
struct Sprite;

class LevelScore : public SceneComponent {
public:
    static void Describe(Type<LevelScore>& type);

    void LoadLatestLevels();
    /// Reloads the counters: a level waits to be revealed and the catalogue holds it.
    bool HaveNewUnlockedLevel();
    void ShowLevelButtons();
    /// Button i gets level i (none beyond the catalogue).
    void SetButtonData();
    void SetbuttonUnlocks();
    /// The reveal half a second later when one waits; otherwise the newest level's button is selected.
    void SetActiveLevel();
    void SetActiveLevel(int nr);
    void UnlockNewLevel();
    void PlaceLevelMarker(SceneObject* marker);
    void HideLevelButtons();
    /// Star_3, Star_2, Star_1 for 3, 2, 1 stars, Star_0 for none; nothing beyond three.
    Sprite* GetLevelSprite(int level) const;

    std::vector<Ref<Button>> LevelButtons;
    Color TextColorActive{1};
    Color TextColorPassive{0.5f, 0.5f, 0.5f, 1};
    Sprite* Star_0 = nullptr;
    Sprite* Star_1 = nullptr;
    Sprite* Star_2 = nullptr;
    Sprite* Star_3 = nullptr;
    int levelUnlocked = 0;
    int newLevelUnlocked = 0;
    LevelData_Catalogus* leveldata_cat = nullptr;
    std::vector<LevelData*> levelDataList;

private:
    void OnCreate() override;
    void OnStart() override;
    ResumableRoutine EnableLevelButtons();
    void SetPlayable(int index, bool playable);
    RoutineHandle _showing;
};
