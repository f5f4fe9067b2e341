/*
 * Turns the pip's stay beside Eddy into a quest start, then lets the backpack's change event drive
 * the button. OnOverlapStay waits for the right dialogue step and calls ShowEddyObjects, which
 * subscribes CheckBackpackState; that handler compares the button's group with the load and calls
 * SwitchButton when they disagree. The group number stored in the button is the only record of
 * which mode it is in, so the reset reads it too.
 */
#include "quests/tutorial/EddyConversationManager.h"

#include "core/game/GameManager.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueListener.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/groups/TriggerObject.h"
#include "ui/core/UI_Manager.h"

void EddyConversationManager::Describe(Type<EddyConversationManager>& type) {
    type.FIELD(_Eddy).FIELD(_Pickup).FIELD(_Button).FIELD(_TGM).FIELD(TalkedToEddy);
    type.ACTION(ResetEddyConversationManager)
        .ACTION(ShowEddy)
        .ACTION(ShowEddyObjects)
        .ACTION(CheckBackpackState);
}

PickupBackpack* EddyConversationManager::Backpack() const {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    return pip ? pip->pickupBackpack.Get() : nullptr;
}

void EddyConversationManager::OnOverlapStay(Collider2D& other) {
    if (TalkedToEddy || !other.HasTag("Player") || !_Eddy) return;
    // Polled on every stay rather than on entry, because the talk may reach its second step
    // (DCurrent counts from 0) while the pip is already inside.
    DialogueListener* eddy = _Eddy->GetComponent<DialogueListener>();
    if (!eddy || eddy->DCurrent != 1) return;
    ShowEddyObjects();
    TalkedToEddy = true;
}

void EddyConversationManager::ShowEddyObjects() {
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
        quests->StartQuest();
        if (PipQuest* quest = quests->ActiveQuest(); quest && quest->type == QuestType::Pickup)
            if (UI_Manager* ui = UI_Manager::Instance()) ui->SetUIState(UIState::PlayPickup);
    }
    if (_Pickup) _Pickup->SetActive(true);
    if (PickupBackpack* backpack = Backpack()) {
        // Removing first keeps a single subscription on this backpack when the method runs again,
        // for instance after a reset.
        backpack->OnBackpackStateChanged.Remove(this, &EddyConversationManager::CheckBackpackState);
        backpack->OnBackpackStateChanged.Add(this, &EddyConversationManager::CheckBackpackState);
        _listenedTo = backpack;
    }
}

void EddyConversationManager::SwitchButton(int group, float resetTime) {
    // Needs a bound button with at least one group entry; both callers check this first. The
    // manager re-reads the groups last, once the new number is in place.
    TriggerObject& button = *_Button;
    button.ObjectGroupList[0].MyGroupNum = group;
    button._ResetTime = resetTime;
    button.StateChange(TriggerObject::TriState::reset);
    if (TriggerGroupManager* groups = _TGM.Get()) groups->InitAllGroups();
}

void EddyConversationManager::CheckBackpackState() {
    if (!_Button || _Button->ObjectGroupList.empty()) return;
    PickupBackpack* backpack = Backpack();
    // No pip or no backpack counts as carrying nothing.
    const bool carrying = backpack && backpack->questItems_Stored() > 0;
    const int group = _Button->ObjectGroupList[0].MyGroupNum;
    if (!carrying) {
        if (group == 1) SwitchButton(0, kEmptyResetTime);
        return;
    }
    if (group == 0) SwitchButton(1, kCarryingResetTime);
    // Written on every call while carrying, after any switch, so the 6 s passed above stands only
    // while SwitchButton runs.
    _Button->_ResetTime = 0;
    _Button->_ResetMode = TriggerObject::MyListenerReset::NoReset;
}

void EddyConversationManager::ResetEddyConversationManager() {
    TalkedToEddy = false;
    if (_Button && !_Button->ObjectGroupList.empty() && _Button->ObjectGroupList[0].MyGroupNum == 1)
        SwitchButton(0, kEmptyResetTime);
}

void EddyConversationManager::ShowEddy() {
    if (_Eddy) _Eddy->SetActive(true);
}

void EddyConversationManager::OnDisabled() {
    // Unsubscribes from the backpack that was subscribed, since the flown pip's present one may be
    // another or none.
    if (PickupBackpack* backpack = _listenedTo.Get())
        backpack->OnBackpackStateChanged.Remove(this, &EddyConversationManager::CheckBackpackState);
}
