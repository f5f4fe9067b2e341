/*
 * Locks, colours and selects the map's buttons from two saved counters, levelUnlocked and
 * newLevelUnlocked. OnCreate loads the counters and the level list first, because OnStart gives
 * the buttons their levels and locks from them. Each time the map shows its buttons, the locks are
 * refreshed and then either the newest level's button is selected or its reveal is scheduled; the
 * reveal makes the counters equal and saves. Button i stands for levelDataList[i], but the two
 * lists may differ in length.
 */
#include "ui/oldmap/LevelScore.h"

#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "ui/oldmap/LevelButton.h"

void LevelScore::Describe(Type<LevelScore>& type) {
    type.FIELD(LevelButtons).FIELD(TextColorActive).FIELD(TextColorPassive).FIELD(Star_0).FIELD(Star_1);
    type.FIELD(Star_2).FIELD(Star_3).FIELD(levelUnlocked).FIELD(newLevelUnlocked).FIELD(leveldata_cat);
    type.FIELD(levelDataList);
    type.ACTION(LoadLatestLevels).ACTION(HaveNewUnlockedLevel).ACTION(ShowLevelButtons).ACTION(SetButtonData);
    type.ACTION(SetbuttonUnlocks).ACTION(UnlockNewLevel).ACTION(HideLevelButtons).ACTION(GetLevelSprite);
    type.Action("SetActiveLevel",
                [](auto*) { return static_cast<void (LevelScore::*)()>(&LevelScore::SetActiveLevel); });
}

void LevelScore::OnCreate() {
    LoadLatestLevels();
    if (leveldata_cat) levelDataList = leveldata_cat->GetLevelDataList();
}

void LevelScore::OnStart() {
    SetButtonData();
    SetbuttonUnlocks();
}

void LevelScore::LoadLatestLevels() {
    levelUnlocked = SaveLoad::LoadUnlockedLevels();
    newLevelUnlocked = SaveLoad::LoadNewUnlockedLevels();
}

bool LevelScore::HaveNewUnlockedLevel() {
    LoadLatestLevels();
    // With 10 levels, counters 8 and 9 give true, since 8 + 1 is still in the list. Counters 9 and
    // 10 give false: the last level is already open and nothing is left to reveal.
    return levelUnlocked < newLevelUnlocked && levelUnlocked + 1 < static_cast<int>(levelDataList.size());
}

void LevelScore::ShowLevelButtons() { Restart(_showing, EnableLevelButtons()); }

ResumableRoutine LevelScore::EnableLevelButtons() {
    // The locks come first, so that the newest button already has its playable state when it is
    // selected.
    SetbuttonUnlocks();
    SetActiveLevel();
    co_return;
}

void LevelScore::SetButtonData() {
    for (size_t i = 0; i < LevelButtons.size(); ++i) {
        Button* button = LevelButtons[i].Get();
        LevelButton* lb = button ? button->GetComponent<LevelButton>() : nullptr;
        if (!lb) continue;
        lb->SetLevelData(i < levelDataList.size() ? levelDataList[i] : nullptr, static_cast<int>(i));
    }
}

void LevelScore::SetPlayable(int index, bool playable) {
    if (index < 0 || index >= static_cast<int>(LevelButtons.size())) return;
    Button* button = LevelButtons[static_cast<size_t>(index)].Get();
    if (!button) return;
    button->interactable = playable;
    LevelButton* lb = button->GetComponent<LevelButton>();
    if (CanvasText* label = lb ? lb->label.Get() : nullptr)
        label->color = playable ? TextColorActive : TextColorPassive;
}

void LevelScore::SetbuttonUnlocks() {
    const int levels = static_cast<int>(levelDataList.size());
    for (int i = 0; i < static_cast<int>(LevelButtons.size()); ++i) {
        const LevelData* level = i < levels ? levelDataList[static_cast<size_t>(i)] : nullptr;
        // A button without a level, or with a disabled one, stays locked even when
        // AllLevelUnlocked is set; that flag lifts only the counter's limit. With levelUnlocked 4,
        // buttons 0 to 4 are playable and 5 stays locked until UnlockNewLevel, even if
        // newLevelUnlocked is already 5.
        bool locked = i >= levels || !level || level->IsDisabled ||
                      (i > levelUnlocked && !PersistantData::AllLevelUnlocked);
        SetPlayable(i, !locked);
    }
}

void LevelScore::SetActiveLevel() {
    if (levelUnlocked < newLevelUnlocked) {
        CallLater("UnlockNewLevel", 0.5f);
        return;
    }
    SetActiveLevel(newLevelUnlocked);
}

void LevelScore::SetActiveLevel(int nr) {
    if (nr < 0 || nr >= static_cast<int>(LevelButtons.size())) return;
    if (Button* button = LevelButtons[static_cast<size_t>(nr)].Get()) button->Select();
}

void LevelScore::UnlockNewLevel() {
    if (newLevelUnlocked < 0 || newLevelUnlocked >= static_cast<int>(LevelButtons.size())) return;
    const size_t i = static_cast<size_t>(newLevelUnlocked);
    const LevelData* level = i < levelDataList.size() ? levelDataList[i] : nullptr;
    // A disabled or absent level gets no reveal, yet the counters below still move on, so the same
    // reveal is not scheduled again.
    if (level && !level->IsDisabled) {
        SetPlayable(newLevelUnlocked, true);
        if (Button* button = LevelButtons[i].Get()) {
            PlaceLevelMarker(&button->Object());
            button->Select();
        }
    }
    levelUnlocked = newLevelUnlocked;
    SaveLoad::SaveLevelProgress(newLevelUnlocked);
}

// The marker is the level button's own object, and marking it means switching on its star image.
void LevelScore::PlaceLevelMarker(SceneObject* marker) {
    LevelButton* lb = marker ? marker->GetComponent<LevelButton>() : nullptr;
    if (CanvasImage* star = lb ? lb->StarImage.Get() : nullptr) star->Object().SetActive(true);
}

void LevelScore::HideLevelButtons() {
    for (const Ref<Button>& ref : LevelButtons) {
        Button* button = ref.Get();
        if (!button) continue;
        // Hiding works through zero alpha, so the button objects stay active; only the star
        // objects are switched off.
        if (CanvasImage* image = button->GetComponent<CanvasImage>()) image->color.a = 0;
        LevelButton* lb = button->GetComponent<LevelButton>();
        if (!lb) continue;
        if (CanvasText* label = lb->label.Get()) label->color.a = 0;
        if (CanvasImage* star = lb->StarImage.Get()) star->Object().SetActive(false);
    }
}

Sprite* LevelScore::GetLevelSprite(int level) const {
    switch (level) {
        case 3:
            return Star_3;
        case 2:
            return Star_2;
        case 1:
            return Star_1;
        case 0:
            return Star_0;
        // More stars than the map draws (or a negative score) have no picture.
        default:
            return level < 0 ? Star_0 : nullptr;
    }
}
