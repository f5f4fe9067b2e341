/*
 * Decides which quest a robot offers and when, from one saved record of the last finished index
 * and its finishing time. Record reads that save on first use; FinishPipQuest and UnlockNew change
 * it and write it back at once. The wait is never stored: it is worked out from the finishing
 * time, the configured minutes and the device's local clock whenever it is asked for.
 */
#include "quests/catalog/QuestCatalog.h"

#include <algorithm>

#include "core/save/SaveLoad.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "platform/Sprite.h"
#include "quests/PipQuest.h"

void QuestCatalog::Describe(Type<QuestCatalog>& type) {
    type.FIELD(OnCatalogStatusChanged).FIELD(RobotName_ID).FIELD(RobotName_Fancy).FIELD(QuestCatalog_Color);
    type.FIELD(QuestGiver_Icon).FIELD(pipQuests).FIELD(pip_ActivationQuest).FIELD(TimeBetweenQuests_Minutes);
    type.FIELD(RedoActivationQuest).FIELD(InstantContinueAfterActivation);
    type.ACTION(CanGetQuest).ACTION(UnlockNew).ACTION(IsActivated).ACTION(ResetQuests).ACTION(LoadData);
    type.ACTION(FinishPipQuest)
        .ACTION(GetNewPipQuest)
        .ACTION(SaveData)
        .ACTION(LastFinishedQuest)
        .ACTION(SecondsBeforeActive)
        .ACTION(SaveKey);
}

std::string QuestCatalog::SaveKey() const { return "QuestCatalog_" + EnumName(RobotName_ID); }

SaveDate QuestCatalog::LocalNow() {
    // Ticks of 100 ns from 1 January of the year 1, read as if the local time were the epoch's zone.
    constexpr int64_t epochTicks = 621'355'968'000'000'000;
    // Shifts the count to start at 1970: a value 10,000,000 ticks past the epoch becomes
    // 1,000,000,000 ns, one second. As 64-bit nanoseconds this holds dates within about 292 years
    // of 1970.
    const int64_t ticks = DeviceClock::LocalTicks() - epochTicks;
    return SaveDate(std::chrono::duration_cast<SaveDate::duration>(std::chrono::nanoseconds(ticks * 100)));
}

QuestCatalog::TimeSpan QuestCatalog::Lock() const {
    // A wait beyond a century is as good as for ever, and keeps the date sums in range.
    const double minutes = std::clamp(static_cast<double>(TimeBetweenQuests_Minutes), 0.0, 52'560'000.0);
    // The ratio makes the number a count of minutes, so 10 becomes 600 seconds in the save date's
    // own unit. A negative setting was clamped to 0, meaning no wait.
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

// Replaces the record held in memory, so changes not yet passed to SaveData are lost.
void QuestCatalog::LoadData() {
    const std::string address = SaveLoad::Key(SaveKey());
    save = SaveStore::LoadOr(address, QuestCatalogSave{});
}

void QuestCatalog::SaveData() {
    if (save) SaveStore::Save(SaveLoad::Key(SaveKey()), *save);
}

QuestCatalogSave& QuestCatalog::Record() {
    if (!save) LoadData();
    return *save;
}

// The end of the wait counts as free: finished at 12:00 with 10 minutes to wait, a quest can be
// had from 12:10 on. Lock is never negative, so adding it to the earliest date stays in range.
bool QuestCatalog::CanGetQuest() { return Record().TimeFinished + Lock() <= LocalNow(); }

QuestCatalog::TimeSpan QuestCatalog::TimeBeforeActive() {
    // This call also loads the record, which the next line relies on when it reads save directly.
    if (CanGetQuest()) return TimeSpan::min();
    return (save->TimeFinished + Lock()) - LocalNow();
}

double QuestCatalog::SecondsBeforeActive() {
    // Answers 0 here, because the most negative span of TimeBeforeActive would turn into a huge
    // negative number of seconds.
    if (CanGetQuest()) return 0;
    return std::chrono::duration<double>(TimeBeforeActive()).count();
}

PipQuest* QuestCatalog::GetNewPipQuest() {
    if (pipQuests.empty()) return nullptr;
    // Before the record is read the offer is index 1; once read, a robot never woken (-1) offers its
    // first quest.
    const int next = save ? save->LastFinishedQuest + 1 : 1;
    // With three quests, last index 0 offers index 1, and last index 2 gives 3, which is past the
    // end and returns to 0.
    const size_t index =
        next < 0 || static_cast<size_t>(next) >= pipQuests.size() ? 0 : static_cast<size_t>(next);
    return pipQuests[index];
}

bool QuestCatalog::FinishPipQuest(PipQuest* quest) {
    QuestCatalogSave& record = Record();
    if (quest && quest == pip_ActivationQuest) {
        // The waking quest counts as index 0, so the next offer is index 1 of the list.
        record.LastFinishedQuest = 0;
        record.TimeFinished = InstantContinueAfterActivation ? SaveDate::min() : LocalNow();
    } else {
        auto found = quest ? std::find(pipQuests.begin(), pipQuests.end(), quest) : pipQuests.end();
        if (found == pipQuests.end()) return false;
        record.LastFinishedQuest = static_cast<int>(found - pipQuests.begin());
        record.TimeFinished = LocalNow();
    }
    SaveData();
    return true;
}

void QuestCatalog::UnlockNew() {
    Record().TimeFinished = SaveDate::min();
    // Stored before the event is raised, so listeners that ask the catalogue find the wait already
    // lifted.
    SaveData();
    CanGetQuest();
    OnCatalogStatusChanged.Raise();
}

bool QuestCatalog::IsActivated() { return Record().LastFinishedQuest >= 0; }

int QuestCatalog::LastFinishedQuest() { return Record().LastFinishedQuest; }

// The saved record is left alone, so the wait and the last finished index carry on. Listeners have
// to register again afterwards.
void QuestCatalog::ResetQuests() {
    OnCatalogStatusChanged.Clear();
    auto reset = [](PipQuest* quest) {
        if (!quest) return;
        quest->Delivered = 0;
        quest->progress = QuestProgress::NotActive;
    };
    for (PipQuest* quest : pipQuests) reset(quest);
    reset(pip_ActivationQuest);
}
