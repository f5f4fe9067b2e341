#pragma once
// The numbered on/off groups of one level, through which buttons and zones drive doors, platforms
// and the like without code. A group's number is its index in GroupList. Every group is off at the
// start of every run; a toggle tells whoever follows the groups.
//
// Buttons and the objects that react to them register into the groups once those kinds exist; until
// then a group holds only its name, colour and state.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class TriggerGroupManager : public SceneComponent {
public:
    struct GroupData {
        static void Describe(Type<GroupData>& type) { type.FIELD(GroupName).FIELD(GroupColor); }
        std::string GroupName;
        Color GroupColor = Colors::White;  // tint of the group's buttons and of what they drive
    };

    static void Describe(Type<TriggerGroupManager>& type);

    /// All groups off, names listed again, members registered and tinted.
    void InitAllGroups();
    /// All groups off without telling anyone, then every registered member back in its start pose.
    void ResetTriggerGroups();
    /// Toggles group `_groupNum` (it never sets a state) and then tells the followers. The number must
    /// be one of this level's groups.
    void ActivateGroupNow(int _groupNum);
    void AddToMasterGroup();
    void RegisterGroupObjectsAndListners();
    void SetGroupDetails();
    /// Appends a group without a name, coloured white.
    void AddNew();
    /// Removes the group at `index`; later groups' numbers move down by one.
    void Remove(int index);

    std::vector<GroupData> GroupList;
    /// By group number, 1 on and 0 off; made anew, all off, by each registration.
    std::vector<int> GroupActivated;
    std::vector<std::string> MasterGroupString;
    /// Raised after every toggle of any group.
    Event<> onTriggeredAction;

private:
    void OnEnabled() override { InitAllGroups(); }
    void OnDisabled() override { onTriggeredAction.Clear(); }
};
