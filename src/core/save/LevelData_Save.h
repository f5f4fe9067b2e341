#pragma once
// The saved record of one level, one per level number. Its fields in this order are the record's
// body in the save file: never reorder them.
#include "platform/Type.h"

struct LevelData_Save {
    static void Describe(Type<LevelData_Save>& type) {
        type.FIELD(IsUnlocked).FIELD(LevelTime).FIELD(LevelPickups).FIELD(SecretsFound).FIELD(LevelStart);
        type.FIELD(LevelQuit).FIELD(LevelFinished).FIELD(LevelContinue).FIELD(Area).FIELD(Level);
        type.FIELD(Q_Pickup_Score).FIELD(Q_Time_Score).FIELD(Q_Puzzle_Score);
    }
    bool IsUnlocked = false;
    float LevelTime = 0;  // best flight time in seconds of the older info page; 0 or below: none
    int LevelPickups = 0;
    int SecretsFound = 0;
    int LevelStart = 0;  // runs that reached flight
    int LevelQuit = 0;
    int LevelFinished = 0;
    int LevelContinue = 0;  // continues after a crash in the current run
    int Area = 0;
    int Level = 0;  // index in the level list; the level map matches records by it
    // Best star scores, 0 to 3; -1 means never finished.
    int Q_Pickup_Score = -1;
    int Q_Time_Score = -1;
    int Q_Puzzle_Score = -1;
};
