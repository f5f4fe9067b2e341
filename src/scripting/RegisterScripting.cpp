#include "scripting/RegisterScripting.h"

#include "platform/SceneComponent.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/reset/EnableDisableOnStart.h"
#include "scripting/reset/ResetableObject.h"

void RegisterScripting() {
    RegisterRecord<TriggerGroupManager::GroupData>("TriggerGroupManager::GroupData");
    RegisterComponent<TriggerGroupManager>("TriggerGroupManager");
    RegisterComponent<ResetableObject>("ResetableObject");
    RegisterComponent<EnableDisableOnStart>("EnableDisableOnStart");
}
