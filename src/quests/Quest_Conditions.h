#pragma once
// The hand-over at a quest giver: when the pip lands by the robot in its quest step, or flies into a
// delivery zone, every item it carries is delivered. Each delivered item counts for the quest's score
// and progress, runs its own collect action (one of Mel's parts, say), is marked delivered on the HUD
// and turns into a scrap of paper that jumps from the pip to the robot.
//
//   if (giver->StartDeliverRoutine()) ...   // the robot plays its hand-over
//
// While a hand-over runs the pip's items are protected from hard hits. A run restart ends a running
// hand-over and leaves nothing marked as started.
#include <vector>

#include "hub/gifts/RewardSet.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class DialogueListener;
class Pickup_QuestItem;
class Pip_QuestItem;
class Sprite;

class Quest_Conditions : public SceneComponent {
public:
    static void Describe(Type<Quest_Conditions>& type);

    /// Starts a hand-over of everything the pip carries. False when it carries nothing; true when a
    /// hand-over started or one is running already (so the robot still plays its hand-over).
    bool StartDeliverRoutine();
    /// A new run: nothing delivered in this step, no hand-over running or marked as started, and the
    /// pip's items no longer protected.
    void ResetQuestDialogue();
    /// The paper scrap showing `sprite` that jumps from the pip to the robot.
    void DeliveryFX(Sprite* sprite);
    /// Whether a hand-over is running.
    bool IsDelivering() const { return _startedDelivery; }

    int QuestItemTotal = 0;  // items still owed after the last hand-over; dialogue markup shows it
    Ref<DialogueListener> _Listener;
    bool Init = false;
    bool _startedDelivery = false;
    int QDCurrent = 0;
    bool QuestFinished = false;  // the last hand-over left nothing owed
    int ItemsDelivered = 0;      // handed over here in this run
    RoutineHandle DeliverItems;
    std::vector<RewardSet> rewards;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    ResumableRoutine DeliverQuestItems();
    /// Counts one item as it leaves the backpack: score, progress, its own collect action and marker.
    void DeliverOne(Pickup_QuestItem* pickup, Pip_QuestItem& item);
    static void SetPipProtected(bool on);
};
