#include "quests/QuestItem_Holder.h"

#include "core/save/SaveLoad.h"
#include "platform/SceneObject.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"
#include "quests/dialogue/DialogueManager.h"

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

void QuestItem_Holder::OnDisabled() { DeregisterBackpackState(); }

void QuestItem_Holder::CollectItems() {
    questItemsList.clear();
    for (Pip_QuestItem* item : Object().GetComponentsInChildren<Pip_QuestItem>(false))
        questItemsList.emplace_back(item);
}

void QuestItem_Holder::Init() {
    GetQuestItem.Clear();
    ItemDangered.Clear();
    if (questItemsList.empty()) CollectItems();
    DisableAll();
}

void QuestItem_Holder::DisableAll() {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        Pip_QuestItem* item = ref.Get();
        if (!item) continue;
        item->SetupItem(this);
        item->Object().SetActive(false);
    }
}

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
    _activatedCount = 0;
    ResetQuestItems();
    if (type == QuestType::TimeTrial)
        SetupTimeTrialItems(true);
    else if (type == QuestType::Pickup)
        SetupPickupItems(true);
    if (q) q->Target = _activatedCount;
    SetupQuestLogic();
}

void QuestItem_Holder::SetQuestObjectives(PipQuest* q, bool isOn, bool reset) {
    _quest = q;
    _activatedCount = 0;
    if (reset) ResetQuestItems();
    _activatedCount = type == QuestType::Pickup && isOn ? SetupPickupItems(isOn) : SetupTimeTrialItems(isOn);
    if (isOn) {
        if (q) {
            q->Target = _activatedCount;
            q->Delivered = 0;
        }
        SetupQuestLogic();
    }
}

int QuestItem_Holder::SetupPickupItems(bool on) {
    DialogueManager* dialogue = nullptr;  // the scene's, through Globals, once it exists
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
        auto* pickup = dynamic_cast<Pickup_QuestItem*>(item);
        if (dialogue && pickup && pickup->CustomSprite)
            dialogue->StageQuestSpriteNames.push_back(pickup->CustomSprite->name);
    }
    return _activatedCount;
}

int QuestItem_Holder::SetupTimeTrialItems(bool on) {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        Pip_QuestItem* item = ref.Get();
        if (!item || item->IsCollected()) continue;
        item->Object().SetActive(on);
        item->SetActiveState(true);
        ++_activatedCount;
    }
    return _activatedCount;
}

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
            SetBalloonInactive();
            // The HUD's waypoint marker is reset here once it exists.
            if (quests) {
                quests->SetupTargetScore(2.0f * static_cast<float>(_activatedCount));
                quests->questScore = 2.0f * static_cast<float>(_activatedCount);
            }
            break;
        case QuestType::Pickup:
            RegisterBackpackState();
            // The pickup counter bar sets up its markers here once it exists.
            if (quests) quests->SetupTargetScore(static_cast<float>(_activatedCount));
            break;
        default:
            break;
    }
}

void QuestItem_Holder::SetBalloonInactive() {
    for (const Ref<Pip_QuestItem>& ref : questItemsList) {
        // Each balloon's start condition is set here once balloons exist.
        if (Pip_QuestItem* item = ref.Get()) item->SetActiveState(false);
    }
}

void QuestItem_Holder::StartQuestLogic() {
    if (type != QuestType::TimeTrial) return;
    MissStreak = 0;
    CurBalloon = 0;
    SetBalloonInactive();
    // The HUD's waypoint marker subscribes to both events here once it exists.
    if (!questItemsList.empty())
        if (Pip_QuestItem* first = questItemsList.front().Get()) first->SetActiveState(true);
    // ... and the first balloon starts its countdown.
}

bool QuestItem_Holder::QuestItemTriggered(Pip_QuestItem* item) {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    switch (type) {
        case QuestType::Pickup:
        case QuestType::Tutorial:
            return AddToBackpack(item);
        case QuestType::Photo:
            if (quests) quests->AddQuestProgress(static_cast<int>(item->AmountToAdd));
            return true;
        case QuestType::TimeTrial:
            ActivateNextBalloon(item, CurBalloon);
            GetQuestItem.Raise();
            return true;
        case QuestType::Puzzle:
            if (quests) quests->AddQuestProgress(static_cast<int>(item->AmountToAdd));
            // The pip's sticky tape finishes here once it exists, when the quest is ready to finish.
            return true;
        default:
            return true;
    }
}

void QuestItem_Holder::ActivateNextBalloon(Pip_QuestItem* item, int n) {
    const int count = static_cast<int>(questItemsList.size());
    if (n < 0 || n >= count || questItemsList[static_cast<size_t>(n)].Get() != item) return;
    if (n == count - 1) return;  // the last balloon ends the quest through the progress count
    ++CurBalloon;
    if (Pip_QuestItem* next = questItemsList[static_cast<size_t>(CurBalloon)].Get())
        next->SetActiveState(true);
    // ... and the new current balloon starts its countdown.
}

Pip_QuestItem* QuestItem_Holder::GetCurrentBalloon() const {
    if (CurBalloon < 0 || CurBalloon >= static_cast<int>(questItemsList.size())) return nullptr;
    return questItemsList[static_cast<size_t>(CurBalloon)].Get();
}

bool QuestItem_Holder::AddToBackpack(Pip_QuestItem* /*item*/) {
    // The flown pip's backpack takes the item here when it can collect (PickupBackpack::CanCollect,
    // AddCollectable), once it exists; without a backpack nothing is taken.
    return false;
}

void QuestItem_Holder::BalloonExplode() {
    // The HUD's danger edge stops here (UI_Danger::StopDanger) once it exists.
    if (SaveLoad::data_level) {
        if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
            SaveLoad::data_level->StarScore = quests->GetStarScore();
            SaveLoad::data_level->Score = quests->GetQuestScore();
        }
        // The quest duration is the run's flown time (GameManager's FlightData) once it exists.
        SaveLoad::data_level->deathType = DeathType::DeathBallon;
    }
    // The run state becomes Crashed here (GameManager::SetGameState) once it exists.
    for (const Ref<Pip_QuestItem>& ref : questItemsList)
        if (Pip_QuestItem* item = ref.Get()) item->SetActiveState(false);
}

void QuestItem_Holder::RegisterBackpackState() {
    // With a flown pip carrying a backpack: its Init, its content update, and CheckBackpackState as a
    // listener of its state-changed event, once the backpack exists.
}

void QuestItem_Holder::DeregisterBackpackState() {
    // Removes the CheckBackpackState listener from the pip's backpack, once it exists.
}

void QuestItem_Holder::CheckBackpackState() {
    const bool full = false;  // the pip's backpack is full (PickupBackpack), once it exists
    for (const Ref<Pip_QuestItem>& ref : questItemsList)
        if (Pip_QuestItem* item = ref.Get(); item && !item->IsCollected()) item->SetActiveState(!full);
}
