/*
 * Weighs the dialogue step, the backpack and the quest's delivery count whenever the action is
 * called, and moves Eddy's dialogue on if they allow it.
 */
#include "quests/tutorial/FirstEddyConversationCheck.h"

#include "core/game/GameManager.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueListener.h"

void FirstEddyConversationCheck::AdvanceEddyDialogue() {
    DialogueListener* eddy = GetComponent<DialogueListener>();
    if (!eddy || eddy->DCurrent > 1) return;
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    const bool carrying = pip && pip->pickupBackpack && pip->pickupBackpack->questItems_Stored() > 0;
    Pip_QuestController* quests = Pip_QuestController::Instance();
    PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    // With Target 3, Delivered 3 passes and 2 does not; no active quest counts as not delivered.
    const bool allDelivered = quest && quest->Delivered >= quest->Target;
    if (!carrying && !allDelivered) return;
    // Sent before the jump, while DCurrent still names the old step.
    eddy->SendDialogue(TextType::Positive);
    eddy->DCurrent = SetToDialogIndex;
}
