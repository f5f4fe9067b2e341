#pragma once
// The analytics record of one level run: opened at every run start, filled while the run goes on and
// sent as one event when the run is left or restarted. Nothing of it is saved.
#include <string>

#include "core/data/QuestType.h"
#include "platform/Enum.h"
#include "platform/Type.h"

ENUM(EndCause, FinishQuit, FinishRetry, InGameQuit, InGameRetry, None)
ENUM(DeathType, DeathBallon, DeathEnv, None)

struct DATA_level {
    static void Describe(Type<DATA_level>& type) {
        type.FIELD(LevelName).FIELD(QuestType).FIELD(EndCause).FIELD(deathType).FIELD(QuestDuration);
        type.FIELD(StarScore).FIELD(Score).FIELD(LevelStart).FIELD(LevelRetry).FIELD(LevelFinished);
        type.FIELD(QuestFinished).FIELD(QuestPhotoFinished).FIELD(QuestPickupFinished).FIELD(LevelStartTime);
        type.FIELD(LevelTimeFinished).FIELD(LevelTimeQuit);
    }
    std::string LevelName = " ";  // the event is named "LVL_" and this
    ::QuestType QuestType = ::QuestType::None;
    ::EndCause EndCause = ::EndCause::None;
    DeathType deathType = DeathType::None;
    float QuestDuration = 0;  // seconds flown at the moment of record
    int StarScore = 0;
    float Score = 0;
    int LevelStart = 0;
    int LevelRetry = 0;
    int LevelFinished = 0;
    int QuestFinished = 0;
    int QuestPhotoFinished = 0;
    int QuestPickupFinished = 0;
    float LevelStartTime = 0;     // game seconds
    float LevelTimeFinished = 0;  // game seconds
    float LevelTimeQuit = 0;      // game seconds
};
