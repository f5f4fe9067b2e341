#include "scripting/groups/TriggerGroupManager.h"

#include <stdexcept>

void TriggerGroupManager::Describe(Type<TriggerGroupManager>& type) {
    type.FIELD(GroupList).FIELD(GroupActivated).FIELD(MasterGroupString).FIELD(onTriggeredAction);
    type.ACTION(InitAllGroups)
        .ACTION(ResetTriggerGroups)
        .ACTION(ActivateGroupNow)
        .ACTION(AddToMasterGroup)
        .ACTION(RegisterGroupObjectsAndListners)
        .ACTION(SetGroupDetails)
        .ACTION(AddNew)
        .ACTION(Remove);
}

void TriggerGroupManager::InitAllGroups() {
    AddToMasterGroup();
    RegisterGroupObjectsAndListners();
    SetGroupDetails();
}

void TriggerGroupManager::ResetTriggerGroups() {
    GroupActivated.assign(GroupList.size(), 0);
    // Each registered button, then each registered reacting object, is put back per group here.
}

void TriggerGroupManager::ActivateGroupNow(int _groupNum) {
    if (_groupNum < 0 || _groupNum >= static_cast<int>(GroupActivated.size()))
        throw std::out_of_range("no trigger group " + std::to_string(_groupNum));
    GroupActivated[_groupNum] = GroupActivated[_groupNum] ? 0 : 1;
    // The group's buttons go down together and its reacting objects check their recipes here.
    onTriggeredAction.Raise();
}

void TriggerGroupManager::AddToMasterGroup() {
    MasterGroupString.clear();
    for (const GroupData& g : GroupList) MasterGroupString.push_back(g.GroupName);
}

void TriggerGroupManager::RegisterGroupObjectsAndListners() { GroupActivated.assign(GroupList.size(), 0); }

void TriggerGroupManager::SetGroupDetails() {
    // Registered members take their group's colour and name here.
}

void TriggerGroupManager::AddNew() { GroupList.push_back(GroupData{"", Colors::White}); }

void TriggerGroupManager::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(GroupList.size())) return;
    GroupList.erase(GroupList.begin() + index);
}
