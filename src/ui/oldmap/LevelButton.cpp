/*
 * Shows one numbered level on the older map and hands its press to the map controller.
 * SetLevelData starts a routine that looks for the saved record; once that is found, LoadButton
 * turns its pickup stars into a sprite. GetScore returns what LoadButton last worked out, so it is
 * 0 until then.
 */
#include "ui/oldmap/LevelButton.h"

#include <algorithm>

#include "core/data/LevelData.h"
#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "ui/oldmap/LevelMapController.h"
#include "ui/oldmap/LevelScore.h"

void LevelButton::Describe(Type<LevelButton>& type) {
    type.FIELD(levelData).FIELD(levelData_Save).FIELD(StarImage).FIELD(label).FIELD(starsImage);
    type.FIELD(levelScore).FIELD(keepChecking).FIELD(Score).FIELD(levelIndex);
    type.ACTION(LoadThisLevelData).ACTION(LoadButton).ACTION(GetScore).ACTION(Choose);
}

void LevelButton::OnCreate() {
    if (CanvasImage* star = StarImage.Get()) star->Object().SetActive(false);
    levelScore = Object().GetComponentInParent<LevelScore>();
}

void LevelButton::SetLevelData(LevelData* data, int lvl) {
    levelData = data;
    levelIndex = lvl;
    // The map's buttons number the levels from 1; the record and the catalogue count from 0.
    if (CanvasText* text = label.Get()) text->SetText(std::to_string(lvl + 1));
    // levelIndex must be set by now, because the routine looks the record up by it.
    if (data) LoadThisLevelData();
}

void LevelButton::LoadThisLevelData() { Restart(_checking, CheckLoadedData()); }

ResumableRoutine LevelButton::CheckLoadedData() {
    // Tries about four times a second until a record turns up. While there is no level, no lookup
    // is made and the loop keeps waiting.
    while (keepChecking) {
        // The older paths keep their records in area 0, where the level page reads and writes them.
        if (levelData) levelData_Save = SaveLoad::LoadLevelData(0, levelIndex);
        if (levelData_Save) break;
        co_await Seconds(0.25f);
    }
    keepChecking = false;
    LoadButton();
}

void LevelButton::LoadButton() {
    if (CanvasImage* star = StarImage.Get()) star->Object().SetActive(false);
    // A missing record and a negative score both count as 0 stars.
    Score = levelData_Save ? std::max(levelData_Save->Q_Pickup_Score, 0) : 0;
    if (CanvasImage* stars = starsImage.Get())
        if (LevelScore* score = levelScore.Get()) stars->sprite = score->GetLevelSprite(Score);
}

int LevelButton::GetScore() const { return Score; }

void LevelButton::Choose() {
    LevelMapController* map = Object().GetComponentInParent<LevelMapController>();
    if (map) map->StartRunner(GetComponent<Button>());
}
