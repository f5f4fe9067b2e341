#pragma once
// The numbered on/off groups of one level, through which buttons and zones drive doors, platforms
// and the like without code. A group's number is its index in GroupList. The manager registers the
// level's triggers (anywhere in the open scenes) and its listeners (only those below it) into their
// groups, toggles a group when a trigger asks, and tints every member with its group's colour so
// that the player can see which button drives which door. Every group is off at the start of every
// run; a toggle tells the group's members and then whoever follows the groups.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "scripting/groups/TriggerObjectListener.h"

class TriggerGroupManager : public SceneComponent {
public:
    struct GroupData {
        static void Describe(Type<GroupData>& type) {
            type.FIELD(GroupName).FIELD(GroupColor).FIELD(TriggerObjectList).FIELD(TriggerListenerList);
        }
        std::string GroupName;
        Color GroupColor = Colors::White;  // tint of the group's buttons and of what they drive
        std::vector<Ref<TriggerObject>> TriggerObjectList;  // rebuilt by every registration
        /// A listener stands here once for every one of its entries that names the group.
        std::vector<Ref<TriggerObjectListener>> TriggerListenerList;
    };
    using TriggeredAction = Event<>;

    static void Describe(Type<TriggerGroupManager>& type);

    /// All groups off, names listed again, members registered and tinted.
    void InitAllGroups();
    /// All groups off without telling anyone, then every registered member back in its start state.
    void ResetTriggerGroups();
    /// Toggles group `_groupNum` (it never sets a state), sends its triggers down, lets its listeners
    /// check their recipes, then tells the followers. The number must be one of this level's groups.
    void ActivateGroupNow(int _groupNum);
    void AddToMasterGroup();
    /// All groups off and the member lists rebuilt. A member with a negative group number, or any
    /// member while the level has no groups, is left out with a warning and noted for the content
    /// check.
    void RegisterGroupObjectsAndListners();
    void SetGroupDetails();
    /// Appends a group without a name, coloured white.
    void AddNew();
    /// Removes the group at `index`; later groups' numbers move down by one.
    void Remove(int index);

    /// Whether group `groupNum` is on; false for a number that is not a group.
    bool IsOn(int groupNum) const {
        return groupNum >= 0 && groupNum < static_cast<int>(GroupActivated.size()) &&
               GroupActivated[groupNum];
    }
    int GroupCount() const { return static_cast<int>(GroupList.size()); }

    std::vector<GroupData> GroupList;
    /// By group number, 1 on and 0 off; made anew, all off, by each registration.
    std::vector<int> GroupActivated;
    std::vector<std::string> MasterGroupString;
    /// Raised after every toggle of any group.
    TriggeredAction onTriggeredAction;

    /// Members left out of registration since the content check last read them, one line each.
    static inline std::vector<std::string> skippedMembers;

private:
    void OnEnabled() override { InitAllGroups(); }
    void OnDisabled() override { onTriggeredAction.Clear(); }
    /// False (with a warning) for a member that cannot join a group of this level.
    bool CanRegister(const SceneComponent& member, int groupNum);
};
