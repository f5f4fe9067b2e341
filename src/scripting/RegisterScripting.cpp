#include "scripting/RegisterScripting.h"

#include "platform/SceneComponent.h"
#include "scripting/groups/TriggerGroupManager.h"

void RegisterScripting() {
    RegisterRecord<TriggerGroupManager::GroupData>("TriggerGroupManager::GroupData");
    RegisterComponent<TriggerGroupManager>("TriggerGroupManager");
}
