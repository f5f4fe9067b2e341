/*
 * Keeps one on/off state per group and passes each toggle on to the group's members. InitAllGroups
 * builds the member lists that toggling, resetting and tinting all walk, so registration has to
 * come before them. A toggle flips GroupActivated, restarts the triggers' state routines, has the
 * listeners check their recipes and then raises the event. Triggers call back into
 * ActivateGroupNow from their own state steps, which is why the member lists are copied before
 * they are walked.
 */
#include "scripting/groups/TriggerGroupManager.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scripting/groups/TriggerObject.h"
#include "scripting/groups/TriggerObjectListener.h"

void TriggerGroupManager::Describe(Type<TriggerGroupManager>& type) {
    type.FIELD(GroupList).FIELD(GroupActivated).FIELD(MasterGroupString).FIELD(onTriggeredAction);
    type.FIELD(skippedMembers);
    type.ACTION(InitAllGroups)
        .ACTION(ResetTriggerGroups)
        .ACTION(ActivateGroupNow)
        .ACTION(AddToMasterGroup)
        .ACTION(RegisterGroupObjectsAndListners)
        .ACTION(SetGroupDetails)
        .ACTION(AddNew)
        .ACTION(Remove)
        .ACTION(IsOn)
        .ACTION(GroupCount);
}

// The order matters: SetGroupDetails hands listeners the names gathered first and walks the member
// lists that registration fills.
void TriggerGroupManager::InitAllGroups() {
    AddToMasterGroup();
    RegisterGroupObjectsAndListners();
    SetGroupDetails();
}

void TriggerGroupManager::ResetTriggerGroups() {
    // States are cleared before any member resets, so a member that asks during its reset finds
    // its group off.
    GroupActivated.assign(GroupList.size(), 0);
    // Copies of the lists: a member's reset may re-tint, which reads them, but never registers.
    for (size_t g = 0; g < GroupList.size(); ++g) {
        std::vector<Ref<TriggerObject>> triggers = GroupList[g].TriggerObjectList;
        for (const Ref<TriggerObject>& t : triggers)
            if (t) t->SetReset();
        std::vector<Ref<TriggerObjectListener>> listeners = GroupList[g].TriggerListenerList;
        for (const Ref<TriggerObjectListener>& l : listeners)
            if (l) l->SetReset();
    }
}

void TriggerGroupManager::ActivateGroupNow(int _groupNum) {
    if (_groupNum < 0 || _groupNum >= static_cast<int>(GroupActivated.size()))
        throw std::out_of_range("no trigger group " + std::to_string(_groupNum));
    // Flipped before anyone is told, because a trigger's down step reads the new state to choose
    // between activated and idle.
    GroupActivated[_groupNum] = GroupActivated[_groupNum] ? 0 : 1;
    // Copies: a state step started here may toggle the group again from inside this call.
    std::vector<Ref<TriggerObject>> triggers = GroupList[_groupNum].TriggerObjectList;
    for (const Ref<TriggerObject>& t : triggers)
        if (t && t->GroupNumber() == _groupNum) t->StateChange(TriggerObject::TriState::down);
    std::vector<Ref<TriggerObjectListener>> listeners = GroupList[_groupNum].TriggerListenerList;
    for (const Ref<TriggerObjectListener>& l : listeners) {
        if (!l) continue;
        for (const auto& entry : l->ListenerGroupList)
            if (entry.MyGroupNum == _groupNum) l->IsTriggeredCheck(_groupNum);
    }
    // Raised last, when the state has flipped and the listeners have made their checks.
    if (onTriggeredAction.Count() > 0) onTriggeredAction.Raise();
}

void TriggerGroupManager::AddToMasterGroup() {
    MasterGroupString.clear();
    for (const GroupData& g : GroupList) MasterGroupString.push_back(g.GroupName);
}

// CheckMyGroupNum runs first and lowers a trigger's number past the end of its manager's list to
// the last group, so only an empty list and negative numbers are tested here.
bool TriggerGroupManager::CanRegister(const SceneComponent& member, int groupNum) {
    std::string why;
    if (GroupList.empty())
        why = "the level's trigger groups are empty";
    else if (groupNum < 0)
        why = "group " + std::to_string(groupNum) + " is not a group";
    else
        return true;
    std::string line = fmt::format("{}: left out of the trigger groups: {}", member.Path(), why);
    Log::Warning("{}", line);
    skippedMembers.push_back(std::move(line));
    return false;
}

void TriggerGroupManager::RegisterGroupObjectsAndListners() {
    GroupActivated.assign(GroupList.size(), 0);
    for (GroupData& g : GroupList) {
        g.TriggerObjectList.clear();
        g.TriggerListenerList.clear();
    }
    for (TriggerObject* t : FindAllOfType<TriggerObject>(false)) {
        if (!t->_IsTrigger || t->ObjectGroupList.empty()) continue;
        // Set before CheckMyGroupNum, which does nothing without a manager. A trigger keeps a
        // manager it already has, while a listener below is always given this one.
        if (!t->_Manager) t->_Manager = this;
        t->CheckMyGroupNum();
        if (!CanRegister(*t, t->GroupNumber())) continue;
        GroupList[t->GroupNumber()].TriggerObjectList.push_back(t);
    }
    for (TriggerObjectListener* l : Object().GetComponentsInChildren<TriggerObjectListener>(false)) {
        if (l->_IsTrigger) continue;
        l->_Manager = this;
        l->CheckMyGroupNum();
        bool usable = true;
        // All or nothing: one bad entry keeps the listener out of every group, and the short
        // circuit means only the first bad entry is warned about.
        for (const auto& entry : l->ListenerGroupList) usable = usable && CanRegister(*l, entry.MyGroupNum);
        if (!usable) continue;
        for (const auto& entry : l->ListenerGroupList)
            GroupList[entry.MyGroupNum].TriggerListenerList.push_back(l);
    }
}

void TriggerGroupManager::SetGroupDetails() {
    for (const GroupData& g : GroupList)
        for (const Ref<TriggerObject>& t : g.TriggerObjectList)
            if (t) {
                t->SetObjectColor(g.GroupColor);
                t->ObjectSetGroupName(g.GroupName);
            }
    // A listener in groups 1 and 4 is handed both colours in turn, that of group 4 last.
    for (const GroupData& g : GroupList)
        for (const Ref<TriggerObjectListener>& l : g.TriggerListenerList)
            if (l) {
                l->SetObjectColor(g.GroupColor);
                l->ListenerSetGroupName(MasterGroupString);
            }
}

// GroupActivated is not resized here, so a registration or a reset has to follow before the new
// group can be toggled.
void TriggerGroupManager::AddNew() { GroupList.push_back(GroupData{"", Colors::White, {}, {}}); }

void TriggerGroupManager::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(GroupList.size())) return;
    GroupList.erase(GroupList.begin() + index);
}
