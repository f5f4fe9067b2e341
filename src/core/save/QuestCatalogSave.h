#pragma once
// The saved state of one quest-giving robot's catalogue. Field order is the saved body.
#include "platform/SaveStore.h"
#include "platform/Type.h"

struct QuestCatalogSave {
    static void Describe(Type<QuestCatalogSave>& type) { type.FIELD(LastFinishedQuest); }
    int LastFinishedQuest = -1;  // index; -1 none
    SaveDate TimeFinished = SaveDate::min();
};
