/*
 * Registers the two balloon components, each under a string equal to its class name.
 */
#include "quests/race/RegisterRace.h"

#include "platform/SceneComponent.h"
#include "quests/race/BalloonImage.h"
#include "quests/race/Balloon_QuestItem.h"

void RegisterRace() {
    RegisterComponent<Balloon_QuestItem>("Balloon_QuestItem");
    RegisterComponent<BalloonImage>("BalloonImage");
}
