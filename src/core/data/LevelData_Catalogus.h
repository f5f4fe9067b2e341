#pragma once
// The ordered list of the levels; a level's index is its number.
#include <vector>

#include "core/data/LevelData.h"
#include "platform/Resources.h"

class LevelData_Catalogus : public DataAsset {
public:
    static void Describe(Type<LevelData_Catalogus>& type) {
        type.FIELD(_tutorialLevel).FIELD(_Levels).ACTION(HaveNextLevel).ACTION(HaveLevel);
    }

    const std::vector<LevelData*>& GetLevelDataList() const { return _Levels; }
    /// Null beyond the last level; `level` is 0 or more.
    LevelData* GetLevelData(int level) const;
    bool HaveNextLevel(int currentLevel) const;
    bool HaveLevel(int currentLevel) const;

    LevelData* _tutorialLevel = nullptr;
    std::vector<LevelData*> _Levels;
};
