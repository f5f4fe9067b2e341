/*
 * Pairs the hazard component types with the strings they are registered under, in one plain run of
 * RegisterComponent calls that takes no input and returns nothing.
 */
#include "flight/hazards/RegisterHazards.h"

#include "flight/hazards/Chaser.h"
#include "flight/hazards/CollisionTrigger.h"
#include "flight/hazards/DeactivateSelf.h"
#include "flight/hazards/EnvironmentToxicManager.h"
#include "flight/hazards/FallingBGObjectsTrigger.h"
#include "flight/hazards/FallingObjectsTrigger.h"
#include "flight/hazards/FallingRock.h"
#include "flight/hazards/GP_GroundBubble.h"
#include "flight/hazards/GP_ToxicBubble.h"
#include "flight/hazards/HazardBehavior.h"
#include "flight/hazards/Obstacle_Breakable.h"
#include "flight/hazards/PlayerKnockOut.h"
#include "flight/hazards/Spawn_Hazard.h"
#include "flight/hazards/StormTrigger.h"
#include "flight/hazards/TimeWarp.h"
#include "flight/hazards/ToxicBubble.h"

void RegisterHazards() {
    // The string is given apart from the type, so renaming a class leaves its registered name as
    // it was until the string is edited too. Here each string equals its class name, prefix and
    // underscores included. Take care with the near twins: ToxicBubble and GP_ToxicBubble, or
    // FallingObjectsTrigger and FallingBGObjectsTrigger, are separate types.
    RegisterComponent<GP_ToxicBubble>("GP_ToxicBubble");
    RegisterComponent<CollisionTrigger>("CollisionTrigger");
    RegisterComponent<GP_GroundBubble>("GP_GroundBubble");
    RegisterComponent<ToxicBubble>("ToxicBubble");
    RegisterComponent<EnvironmentToxicManager>("EnvironmentToxicManager");
    RegisterComponent<TimeWarp>("TimeWarp");
    RegisterComponent<Chaser>("Chaser");
    RegisterComponent<Obstacle_Breakable>("Obstacle_Breakable");
    RegisterComponent<PlayerKnockOut>("PlayerKnockOut");
    RegisterComponent<DeactivateSelf>("DeactivateSelf");
    RegisterComponent<Spawn_Hazard>("Spawn_Hazard");
    RegisterComponent<HazardBehavior>("HazardBehavior");
    RegisterComponent<StormTrigger>("StormTrigger");
    RegisterComponent<FallingBGObjectsTrigger>("FallingBGObjectsTrigger");
    RegisterComponent<FallingObjectsTrigger>("FallingObjectsTrigger");
    RegisterComponent<FallingRock>("FallingRock");
}
