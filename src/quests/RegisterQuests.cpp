/*
 * Makes the quest, dialogue and cinematic types known to the platform, each under its own class
 * name, and adds a content check that reports missing robot lines. Data assets, scene components
 * and plain records each go through their own register call.
 */
#include "quests/RegisterQuests.h"

#include "platform/ContentCheck.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "quests/MelQuestItemDelivery.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/PipQuest.h"
#include "quests/Pip_PhotoQuestItem.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"
#include "quests/Pip_QuestItemPuzzle.h"
#include "quests/Pip_QuestTrigger.h"
#include "quests/QuestConditionTrigger.h"
#include "quests/QuestItem_Holder.h"
#include "quests/QuestMonkey.h"
#include "quests/Quest_Conditions.h"
#include "quests/cinematics/AnimationHandler.h"
#include "quests/cinematics/CinematicContent.h"
#include "quests/cinematics/CinematicContentOptions.h"
#include "quests/cinematics/Cinematics.h"
#include "quests/cinematics/TeletypeCustom.h"
#include "quests/cinematics/TextReveal.h"
#include "quests/cinematics/TriggerTeleType.h"
#include "quests/dialogue/DialogueContent.h"
#include "quests/dialogue/DialogueListener.h"
#include "quests/dialogue/DialogueManager.h"

// A new type of this module needs its line here, with the register call that fits its kind:
// RegisterComponent for a SceneComponent, RegisterRecord for a plain struct held inside other
// data.
void RegisterQuests() {
    RegisterDataAsset<PipQuest>("PipQuest");
    RegisterComponent<Pip_QuestController>("Pip_QuestController");
    RegisterComponent<QuestItem_Holder>("QuestItem_Holder");
    RegisterComponent<Pip_QuestItem>("Pip_QuestItem");
    RegisterComponent<Pickup_QuestItem>("Pickup_QuestItem");
    RegisterComponent<Pip_PhotoQuestItem>("Pip_PhotoQuestItem");
    RegisterComponent<Pip_QuestItemPuzzle>("Pip_QuestItemPuzzle");
    // Its Describe adds no fields, but the type is registered all the same, as levels may carry it
    // on an object.
    RegisterComponent<QuestMonkey>("QuestMonkey");
    RegisterComponent<Quest_Conditions>("Quest_Conditions");
    RegisterComponent<QuestConditionTrigger>("QuestConditionTrigger");
    RegisterComponent<Pip_QuestTrigger>("Pip_QuestTrigger");
    RegisterComponent<MelQuestItemDelivery>("MelQuestItemDelivery");
    RegisterRecord<DialogueContent>("DialogueContent");
    RegisterRecord<DialogueContentElement>("DialogueContentElement");
    RegisterComponent<DialogueManager>("DialogueManager");
    RegisterComponent<DialogueListener>("DialogueListener");
    // A plain struct with no component base, held by value in the sounds list of AnimationHandler,
    // hence a record.
    RegisterRecord<AnimationSound>("AnimationSound");
    RegisterComponent<AnimationHandler>("AnimationHandler");
    RegisterRecord<CinematicContentOptions>("CinematicContentOptions");
    RegisterComponent<CinematicContent>("CinematicContent");
    RegisterComponent<Cinematics>("Cinematics");
    RegisterComponent<TextReveal>("TextReveal");
    RegisterComponent<TeletypeCustom>("TeletypeCustom");
    RegisterComponent<TriggerTeleType>("TriggerTeleType");

    // Every robot's name and each of its steps has text: the robots noted what they lacked as the
    // content was made.
    ContentCheck::Add("dialogue", [](std::vector<std::string>& problems) {
        // The list is a static member, so the lambda captures nothing and can run long after this
        // function has returned. The strings are moved out, not copied.
        for (std::string& line : DialogueListener::missingLines) problems.push_back(std::move(line));
        // Drops the emptied strings, so a later run of the check reports only lines noted since
        // this one.
        DialogueListener::missingLines.clear();
    });
}
