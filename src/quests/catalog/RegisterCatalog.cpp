/*
 * Registers the quest catalogue and the dialogue database as data assets, and three dialogue
 * option types as records, each under its class name.
 */
#include "quests/catalog/RegisterCatalog.h"

#include "platform/Resources.h"
#include "quests/catalog/QuestCatalog.h"
#include "quests/dialogue/DialogDB.h"

void RegisterCatalog() {
    RegisterDataAsset<QuestCatalog>("QuestCatalog");
    RegisterRecord<RobotDialogOptions>("RobotDialogOptions");
    RegisterRecord<MoodDialogOptions>("MoodDialogOptions");
    RegisterRecord<QuestStatusDialog>("QuestStatusDialog");
    RegisterDataAsset<DialogDB>("DialogDB");
}
