/*
 * The level lookup and the next-level question both rest on the bounds check in HaveLevel.
 */
#include "core/data/LevelData_Catalogus.h"

LevelData* LevelData_Catalogus::GetLevelData(int level) const {
    return HaveLevel(level) ? _Levels[static_cast<size_t>(level)] : nullptr;
}

bool LevelData_Catalogus::HaveNextLevel(int currentLevel) const { return HaveLevel(currentLevel + 1); }

bool LevelData_Catalogus::HaveLevel(int currentLevel) const {
    // The sign is tested before the cast, since -1 would turn into a huge size_t.
    return currentLevel >= 0 && static_cast<size_t>(currentLevel) < _Levels.size();
}
