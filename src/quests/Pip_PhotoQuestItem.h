#pragma once
// A quest item taken by photographing it: the scene asks it to check whether it is in view when a photo
// is taken, and an item strictly inside the main camera's view counts, once.
#include "quests/Pip_QuestItem.h"

class Pip_PhotoQuestItem : public Pip_QuestItem {
public:
    static void Describe(Type<Pip_PhotoQuestItem>& type);

    bool _BeenPhotographed = false;

    /// Counts the item when it lies strictly inside the main camera's view (the edges are outside).
    void CheckVisability();

    void SetupItem(QuestItem_Holder* holder) override;
    void TriggeredByPlayer() override;
};
