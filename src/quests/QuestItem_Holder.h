#pragma once
// The owner of one kind of quest item in a level: its descendants carry the items (pickup items of a
// pickup quest, the balloons of a time trial, ...). At each run's set-up every holder switches its
// items off; the holders of the run's kind switch them on, set the quest's target and the target score
// and listen to the pip's backpack. During the run a holder decides what each triggered item counts
// for, and in a time trial runs the chain of balloons one after another.
#include <vector>

#include "core/data/QuestType.h"
#include "platform/Event.h"
#include "platform/SceneComponent.h"

class PipQuest;
class Pip_QuestItem;

class QuestItem_Holder : public SceneComponent {
public:
    static void Describe(Type<QuestItem_Holder>& type);

    /// Shared by every holder and emptied at each set-up: a balloon was taken and the next is current;
    /// the current balloon is in its last time band (every such frame).
    static inline Event<> GetQuestItem;
    static inline Event<> ItemDangered;

    QuestType type = QuestType::Pickup;
    /// The items below the holder that were active when it was created, in hierarchy order; for a time
    /// trial, the order of the chain.
    std::vector<Ref<Pip_QuestItem>> questItemsList;
    PipQuest* _quest = nullptr;
    int _maxDisplayedQuestItems = 10;
    int _activatedCount = 0;  // items switched on at the last activation
    int MissStreak = 0;
    int CurBalloon = 0;  // index of the current balloon

    void Init();
    void DisableAll();
    void ActivateQuestObjectives(PipQuest* q);
    void SetQuestObjectives(PipQuest* q, bool isOn, bool reset);
    void StartQuestLogic();
    /// True when the item counts as taken (a full backpack refuses a pickup item).
    bool QuestItemTriggered(Pip_QuestItem* item);
    Pip_QuestItem* GetCurrentBalloon() const;
    void BalloonExplode();
    void StartItemDangeredEvent() { ItemDangered.Raise(); }
    void RegisterBackpackState();
    void DeregisterBackpackState();
    void CheckBackpackState();

private:
    void OnCreate() override;
    void OnDisabled() override;
    void CollectItems();
    void ResetQuestItems();
    int SetupPickupItems(bool on);
    int SetupTimeTrialItems(bool on);
    void SetupQuestLogic();
    void SetBalloonInactive();
    void ActivateNextBalloon(Pip_QuestItem* item, int n);
    bool AddToBackpack(Pip_QuestItem* item);
};
