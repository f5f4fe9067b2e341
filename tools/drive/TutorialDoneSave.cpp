/*
 * Clears the first-run flag, then loads the level records, changes the first and saves the list
 * back.
 */
#include "drive/TutorialDoneSave.h"

#include <algorithm>
#include <vector>

#include "core/save/SaveLoad.h"
#include "platform/SaveStore.h"

void WriteTutorialDoneSave() {
    SaveLoad::LoadSaveIteration();
    SaveStore::Save(SaveLoad::Key("FirstTimeRun"), false);
    std::vector<LevelData_Save> records = SaveLoad::LoadLevelDataList(1);
    records[0].IsUnlocked = true;
    // A negative score rises to 0; a higher one, say 2, stays.
    records[0].Q_Pickup_Score = std::max(records[0].Q_Pickup_Score, 0);
    SaveLoad::SaveLevelDataList(records);
}
