/*
 * Makes the scripting types known to the platform under fixed string names: first the plain
 * records, then the components. It also adds a content check that turns the members skipped by
 * trigger groups into reported problems. A new scripting component needs its include and its line
 * here.
 */
#include "scripting/RegisterScripting.h"

#include "platform/ContentCheck.h"
#include "platform/SceneComponent.h"
#include "scripting/circuits/TriggerChild.h"
#include "scripting/circuits/TriggerSystem.h"
#include "scripting/circuits/TriggerSystemChild.h"
#include "scripting/circuits/UniversalTrigger.h"
#include "scripting/groups/Recipe.h"
#include "scripting/groups/TriggerButton.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/groups/TriggerListenerStates.h"
#include "scripting/groups/TriggerObject.h"
#include "scripting/groups/TriggerObjectListener.h"
#include "scripting/groups/TriggerTargetModifier.h"
#include "scripting/lines/CustomLineRenderer.h"
#include "scripting/lines/PowerLineManager.h"
#include "scripting/reset/EnableDisableOnStart.h"
#include "scripting/reset/ResetableObject.h"
#include "scripting/sounds/TriggerGroupSFXListener.h"
#include "scripting/switches/LaunchButton.h"
#include "scripting/switches/ParticleTrigger.h"
#include "scripting/switches/QuestTriggerDisabler.h"
#include "scripting/switches/SwitchSceneObject_Trigger.h"

void RegisterScripting() {
    // The name is a string of its own, so renaming the C++ type does not change it. Records nested
    // in a component carry the component's name as a prefix.
    RegisterRecord<TriggerGroupManager::GroupData>("TriggerGroupManager::GroupData");
    RegisterRecord<TriggerObject::GroupListInit>("TriggerObject::GroupListInit");
    RegisterRecord<TriggerObjectListener::ListenerGroupListInit>(
        "TriggerObjectListener::ListenerGroupListInit");
    RegisterRecord<Recipe>("Recipe");
    RegisterRecord<TriggerListenerStates>("TriggerListenerStates");
    RegisterComponent<TriggerGroupManager>("TriggerGroupManager");
    RegisterComponent<TriggerObject>("TriggerObject");
    RegisterComponent<TriggerObjectListener>("TriggerObjectListener");
    RegisterComponent<TriggerTargetModifier>("TriggerTargetModifier");
    RegisterComponent<TriggerButton>("TriggerButton");
    RegisterComponent<TriggerGroupSFXListener>("TriggerGroupSFXListener");
    RegisterComponent<CustomLineRenderer>("CustomLineRenderer");
    RegisterComponent<PowerLineManager>("PowerLineManager");
    // TriggerChild has pure virtual methods and cannot be created by itself; TriggerSystemChild,
    // registered below, is a concrete piece that names it as its base.
    RegisterComponent<TriggerChild>("TriggerChild");
    RegisterComponent<TriggerSystem>("TriggerSystem");
    RegisterComponent<TriggerSystemChild>("TriggerSystemChild");
    RegisterComponent<UniversalTrigger>("UniversalTrigger");
    RegisterComponent<SwitchSceneObject_Trigger>("SwitchSceneObject_Trigger");
    RegisterComponent<LaunchButton>("LaunchButton");
    RegisterComponent<ParticleTrigger>("ParticleTrigger");
    RegisterComponent<QuestTriggerDisabler>("QuestTriggerDisabler");
    RegisterComponent<ResetableObject>("ResetableObject");
    RegisterComponent<EnableDisableOnStart>("EnableDisableOnStart");

    // Members that a level's trigger groups had to leave out while the content was loaded.
    ContentCheck::Add("trigger groups", [](std::vector<std::string>& problems) {
        // The list is read when the check runs, not when it is added here. The strings are moved
        // out, which leaves the old entries without usable text, so the list is cleared right
        // after. Three skipped members give three problems on the first run and none on the next,
        // unless more were skipped in between.
        for (std::string& line : TriggerGroupManager::skippedMembers) problems.push_back(std::move(line));
        TriggerGroupManager::skippedMembers.clear();
    });
}
