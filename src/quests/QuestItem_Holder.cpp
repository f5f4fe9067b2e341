/*
 * Owns the level's items for one kind of quest and decides what a trigger on them is worth.
 * OnCreate gathers the child items and switches them off; the quest controller later calls Init
 * again and then ActivateQuestObjectives, which resets the items, brings them out and turns their
 * number into the quest's Target and the target score. During the run the items call
 * QuestItemTriggered, which sends them to the backpack, adds progress or opens the next balloon.
 * Pickup and tutorial holders also listen to the backpack and close their items while it is full.
 */
#include "quests/QuestItem_Holder.h"

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "flight/tape/StickyTape.h"
#include "platform/SceneObject.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"
#include "quests/dialogue/DialogueManager.h"
#include "quests/race/Balloon_QuestItem.h"
#include "ui/core/UI_Manager.h"
#include "ui/level/UI_Danger.h"
#include "ui/quest/UI_PickupCounterBar.h"
#include "ui/quest/WaypointMarker.h"

namespace {
WaypointMarker* HudWaypoint() {
    UI_Manager* ui = UI_Manager::Instance();
    return ui ? ui->ui_WaypointMarker.Get() : nullptr;
}
UI_PickupCounterBar* HudCounterBar() {
    UI_Manager* ui = UI_Manager::Instance();
    return ui ? ui->ui_pickupCounterBar.Get() : nullptr;
}
/// The flown pip's sticky tape, when the run has a pip that carries one.
StickyTape* RunTape() {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    return pip ? pip->_stickyTape.Get() : nullptr;
}
}  // namespace

void QuestItem_Holder::Describe(Type<QuestItem_Holder>& type) {
    type.FIELD(GetQuestItem).FIELD(ItemDangered).FIELD(type).FIELD(questItemsList).FIELD(_quest);
    type.FIELD(_maxDisplayedQuestItems).FIELD(_activatedCount).FIELD(MissStreak).FIELD(CurBalloon);
    type.ACTION(Init).ACTION(DisableAll).ACTION(StartQuestLogic).ACTION(BalloonExplode);
    type.ACTION(SetQuestObjectives).ACTION(ActivateQuestObjectives);
}

void QuestItem_Holder::OnCreate() {
    CollectItems();
    Init();
}

// The backpack hangs on the pip, not on this holder, so the listener has to be taken off by hand.
void QuestItem_Holder::OnDisabled() { DeregisterBackpackState(); }

// The order found here is the order in which a time trial's balloons come up, front first.
void QuestItem_Holder::CollectItems() {
    questItemsList.clear();
    for (Pip_QuestItem* item : Object().GetComponentsInChildren<Pip_QuestItem>(false))
        questItemsList.emplace_back(item);
}

void QuestItem_Holder::Init() {
    // Listeners of an earlier set-up are dropped, so whoever needs these events has to add itself
    // after Init.
    GetQuestItem.Clear();
    ItemDangered.Clear();
    if (questItemsList.empty()) CollectItems();
    DisableAll();
}

void QuestItem_Holder::DisableAll() {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        Pip_QuestItem* item = ref.Get();
        if (!item) continue;
        // Comes before the switch-off so that the item knows its holder and start place; repeated
        // calls change neither.
        item->SetupItem(this);
        item->Object().SetActive(false);
    }
}

// Needs SetupItem to have run before, since Reset returns an item to the place stored there. The
// collected flag must be cleared here, because SetActiveState ignores a collected item and it
// could not be opened again.
void QuestItem_Holder::ResetQuestItems() {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        if (Pip_QuestItem* item = ref.Get()) {
            item->_isCollected = false;
            item->Reset();
        }
    }
    DisableAll();
}

void QuestItem_Holder::ActivateQuestObjectives(PipQuest* q) {
    _quest = q;
    if (q) q->Delivered = 0;
    // The set-up functions add to this count instead of starting it, so it has to be zero before
    // they run.
    _activatedCount = 0;
    ResetQuestItems();
    // A puzzle's pegs are all out from the start. They must be switched on here, not by the scene:
    // a tape that grows too long sets the quest up again, and the puzzle has to start over.
    if (type == QuestType::TimeTrial || type == QuestType::Puzzle)
        SetupTimeTrialItems(true);
    else if (type == QuestType::Pickup)
        SetupPickupItems(true);
    // Set once the items are out, since the target is their number: six pegs give a Target of 6
    // and, through SetupQuestLogic, a target score of 6.
    if (q) q->Target = _activatedCount;
    SetupQuestLogic();
}

void QuestItem_Holder::SetQuestObjectives(PipQuest* q, bool isOn, bool reset) {
    _quest = q;
    _activatedCount = 0;
    if (reset) ResetQuestItems();
    // Both functions return the running total they have just added to, so the assignment does not
    // count twice. Pickups being switched off take the second path, which leaves collected items
    // alone and the dialogue's sprite names in place.
    _activatedCount = type == QuestType::Pickup && isOn ? SetupPickupItems(isOn) : SetupTimeTrialItems(isOn);
    // Switching off leaves the quest's Target and Delivered and the controller's score as they
    // were.
    if (isOn) {
        if (q) {
            q->Target = _activatedCount;
            q->Delivered = 0;
        }
        SetupQuestLogic();
    }
}

int QuestItem_Holder::SetupPickupItems(bool on) {
    DialogueManager* dialogue = Globals::GameGlobals ? Globals::GameGlobals->dialogManager.Get() : nullptr;
    // The dialogue's lists are emptied first, or the names would pile up with each set-up.
    if (dialogue) {
        dialogue->StageQuestSprites.clear();
        dialogue->StageQuestSpriteNames.clear();
    }
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        Pip_QuestItem* item = ref.Get();
        if (!item) continue;
        item->Object().SetActive(on);
        item->SetActiveState(true);
        ++_activatedCount;
        // An item that is no pickup, or has no sprite of its own, still counts towards the target
        // but adds no name.
        auto* pickup = dynamic_cast<Pickup_QuestItem*>(item);
        if (dialogue && pickup && pickup->CustomSprite)
            dialogue->StageQuestSpriteNames.push_back(pickup->CustomSprite->name);
    }
    return _activatedCount;
}

int QuestItem_Holder::SetupTimeTrialItems(bool on) {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        Pip_QuestItem* item = ref.Get();
        // Collected items are neither touched nor counted: with 2 of 5 collected and no reset
        // before, the count comes to 3.
        if (!item || item->IsCollected()) continue;
        item->Object().SetActive(on);
        item->SetActiveState(true);
        ++_activatedCount;
    }
    return _activatedCount;
}

// Sets the scoring by kind and reads _activatedCount, so it must run after the items have been
// brought out. Tutorial, pickup and puzzle items are worth one point towards the target.
void QuestItem_Holder::SetupQuestLogic() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    switch (type) {
        case QuestType::Tutorial:
            RegisterBackpackState();
            if (quests) quests->SetupTargetScore(static_cast<float>(_activatedCount));
            break;
        case QuestType::TimeTrial:
            MissStreak = 0;
            CurBalloon = 0;
            // The set-up has just opened all the balloons; they are closed again to wait for
            // StartQuestLogic.
            SetBalloonInactive();
            if (WaypointMarker* marker = HudWaypoint()) marker->ResetObject();
            if (quests) {
                // Two points a balloon, and the score starts full: 5 balloons give a target and a
                // score of 10, which is three stars. The score is assigned second because
                // SetupTargetScore sets it to 0.
                quests->SetupTargetScore(2.0f * static_cast<float>(_activatedCount));
                quests->questScore = 2.0f * static_cast<float>(_activatedCount);
            }
            break;
        case QuestType::Pickup:
            RegisterBackpackState();
            if (UI_PickupCounterBar* bar = HudCounterBar()) bar->SetupCollectablesUI();
            if (quests) quests->SetupTargetScore(static_cast<float>(_activatedCount));
            break;
        case QuestType::Puzzle:
            if (quests) quests->SetupTargetScore(static_cast<float>(_activatedCount));
            break;
        default:
            break;
    }
}

// The balloons' objects stay switched on, so those waiting for their turn show dimmed, with their
// colliders off.
void QuestItem_Holder::SetBalloonInactive() {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        Pip_QuestItem* item = ref.Get();
        if (!item) continue;
        if (auto* balloon = dynamic_cast<Balloon_QuestItem*>(item)) balloon->SetStartCondition();
        item->SetActiveState(false);
    }
}

void QuestItem_Holder::StartQuestLogic() {
    // Pickup and puzzle items are already open from the set-up. A time trial waits for this call,
    // so that the first countdown begins with the quest.
    if (type != QuestType::TimeTrial) return;
    MissStreak = 0;
    CurBalloon = 0;
    SetBalloonInactive();
    if (WaypointMarker* marker = HudWaypoint()) marker->Init();
    if (!questItemsList.empty())
        if (Pip_QuestItem* first = questItemsList.front().Get()) {
            // The front balloon alone is opened; ActivateNextBalloon opens the others one at a
            // time.
            first->SetActiveState(true);
            if (auto* balloon = dynamic_cast<Balloon_QuestItem*>(first)) balloon->StartBalloonCountdown();
        }
}

// The result tells the item whether it is collected. The backpack is the one that can refuse; the
// other kinds accept any trigger.
bool QuestItem_Holder::QuestItemTriggered(Pip_QuestItem* item) {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    switch (type) {
        case QuestType::Pickup:
        case QuestType::Tutorial:
            return AddToBackpack(item);
        case QuestType::Photo:
            // The cast drops the fraction, so an AmountToAdd of 1.5 adds 1 and one of 0.5 adds
            // nothing.
            if (quests) quests->AddQuestProgress(static_cast<int>(item->AmountToAdd));
            return true;
        case QuestType::TimeTrial:
            ActivateNextBalloon(item, CurBalloon);
            // Raised after the step, so a listener asking for the current balloon gets the next
            // one, or the same one after the last.
            GetQuestItem.Raise();
            return true;
        case QuestType::Puzzle:
            if (quests) {
                quests->AddQuestProgress(static_cast<int>(item->AmountToAdd));
                // Each peg is worth a point, as a delivered item is: a strung tape earns its stars.
                quests->AddScore(1);
            }
            // Read after the progress is added, because this peg may be the one that completes the
            // puzzle.
            if (quests && quests->ActiveProgress() == QuestProgress::ReadyToFinish)
                if (StickyTape* tape = RunTape()) tape->FinishTape();
            return true;
        default:
            return true;
    }
}

void QuestItem_Holder::ActivateNextBalloon(Pip_QuestItem* item, int n) {
    const int count = static_cast<int>(questItemsList.size());
    // A trigger from an item other than the current balloon does not move the sequence. With three
    // balloons, touching index 0 opens index 1, while touching index 2 returns below with
    // CurBalloon still 2.
    if (n < 0 || n >= count || questItemsList[static_cast<size_t>(n)].Get() != item) return;
    if (n == count - 1) return;  // the last balloon ends the quest through the progress count
    ++CurBalloon;
    if (Pip_QuestItem* next = questItemsList[static_cast<size_t>(CurBalloon)].Get()) {
        next->SetActiveState(true);
        if (auto* balloon = dynamic_cast<Balloon_QuestItem*>(next)) balloon->StartBalloonCountdown();
    }
}

Pip_QuestItem* QuestItem_Holder::GetCurrentBalloon() const {
    // The range test also covers an empty list, where CurBalloon is 0.
    if (CurBalloon < 0 || CurBalloon >= static_cast<int>(questItemsList.size())) return nullptr;
    return questItemsList[static_cast<size_t>(CurBalloon)].Get();
}

namespace {
/// The flown pip's backpack, when the run has a pip that carries one.
PickupBackpack* RunBackpack() {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    return pip ? pip->pickupBackpack.Get() : nullptr;
}
}  // namespace

bool QuestItem_Holder::AddToBackpack(Pip_QuestItem* item) {
    PickupBackpack* backpack = RunBackpack();
    // Asked before adding; the false travels back to the item, which then stays uncollected.
    if (!backpack || !item || !backpack->CanCollect()) return false;
    backpack->AddCollectable(*item);
    return true;
}

void QuestItem_Holder::BalloonExplode() {
    if (UI_Manager* ui = UI_Manager::Instance())
        if (UI_Danger* danger = ui->ui_Danger.Get()) danger->StopDanger();
    GameManager* run = GameManager::gameManager.Get();
    // The result is stored before the state changes to Crashed, so that whatever reacts to the
    // crash can already read it.
    if (SaveLoad::data_level) {
        if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
            SaveLoad::data_level->StarScore = quests->GetStarScore();
            SaveLoad::data_level->Score = quests->GetQuestScore();
        }
        if (run) SaveLoad::data_level->QuestDuration = run->activeFlightData.Duration;
        SaveLoad::data_level->deathType = DeathType::DeathBallon;
    }
    if (run) run->SetGameState(GameManager::GameStates::Crashed);
    // Closes the remaining balloons so that they take no more triggers; those already collected
    // ignore the call.
    for (const Ref<Pip_QuestItem>& ref : questItemsList)
        if (Pip_QuestItem* item = ref.Get()) item->SetActiveState(false);
}

void QuestItem_Holder::RegisterBackpackState() {
    GameManager* run = GameManager::gameManager.Get();
    // Looked up here and not through RunBackpack, because the backpack's Init needs the pip as
    // well.
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    PickupBackpack* backpack = pip ? pip->pickupBackpack.Get() : nullptr;
    if (!backpack) return;
    backpack->Init(*pip);
    backpack->Backpack_UpdateContent();
    // Added after the content update, so on a first registration that update does not reach
    // CheckBackpackState.
    backpack->OnBackpackStateChanged.Add(this, &QuestItem_Holder::CheckBackpackState);
}

void QuestItem_Holder::DeregisterBackpackState() {
    if (PickupBackpack* backpack = RunBackpack())
        backpack->OnBackpackStateChanged.Remove(this, &QuestItem_Holder::CheckBackpackState);
}

void QuestItem_Holder::CheckBackpackState() {
    PickupBackpack* backpack = RunBackpack();
    if (!backpack) return;
    const bool full = backpack->_isfull;
    // While the backpack is full the items still out are dimmed and their colliders are off, so
    // the pip cannot touch what it has no room for. They open again at the next change that leaves
    // room.
    for (const Ref<Pip_QuestItem>& ref : questItemsList)
        if (Pip_QuestItem* item = ref.Get(); item && !item->IsCollected()) item->SetActiveState(!full);
}
