#pragma once
// One quest-giving robot's quests in order, the quest that wakes the robot, and the wait between two
// quests. The catalogue remembers in the save which quest was finished last and when (by the device's
// local clock), and from that tells whether a new quest can be had, which comes next (after the last
// the list starts again at its first) and how long the wait still runs.
//
//   QuestCatalog* ben = Resources::Load<QuestCatalog>("data/quests/catalog/ben");
//   if (ben->CanGetQuest()) offer(ben->GetNewPipQuest());
//   else show(ben->TimeBeforeActive());
//
// The record is read on the first operation that needs it and kept from then on.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/save/QuestCatalogSave.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "quests/catalog/RobotNames.h"

class PipQuest;
struct Sprite;

class QuestCatalog : public DataAsset {
public:
    using TimeSpan = SaveDate::duration;

    static void Describe(Type<QuestCatalog>& type);

    /// Raised when the wait is lifted early.
    Event<> OnCatalogStatusChanged;
    RobotNames RobotName_ID = RobotNames::Ben;
    std::string RobotName_Fancy;  // the robot's name as the status bar writes it
    Color QuestCatalog_Color = Colors::White;
    Sprite* QuestGiver_Icon = nullptr;
    std::optional<QuestCatalogSave> save;  // empty until first needed
    std::vector<PipQuest*> pipQuests;
    PipQuest* pip_ActivationQuest = nullptr;
    float TimeBetweenQuests_Minutes = 10;
    bool RedoActivationQuest = false;
    bool InstantContinueAfterActivation = false;  // the waking quest leaves no wait

    /// "QuestCatalog_" and the robot's name, e.g. "QuestCatalog_InfiniteInformation".
    std::string SaveKey() const;
    /// The stored record, or a fresh one (-1, the earliest date) that is not written.
    void LoadData();
    /// Writes the record when one is held.
    void SaveData();
    bool CanGetQuest();
    /// What is left of the wait; while a quest can be had, the most negative span there is (not 0).
    TimeSpan TimeBeforeActive();
    /// The quest after the one finished last (index 1 before the record is read); past the end the
    /// list starts again at its first. Null for an empty list.
    PipQuest* GetNewPipQuest();
    /// Records `quest` as finished now; false, saving nothing, when it is not this robot's.
    bool FinishPipQuest(PipQuest* quest);
    /// Lifts the wait at once and stores that; takes no currency.
    void UnlockNew();
    bool IsActivated();
    /// Drops the status listeners and puts every quest back to not started.
    void ResetQuests();

    /// For the driver and the bar: the index finished last, -1 when never woken (reads the record).
    int LastFinishedQuest();
    /// Seconds of wait left, 0 when a quest can be had.
    double SecondsBeforeActive();

    /// The device's local date and time, in the save store's date encoding.
    static SaveDate LocalNow();

private:
    QuestCatalogSave& Record();
    TimeSpan Lock() const;
};
