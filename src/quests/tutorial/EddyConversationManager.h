#pragma once
// The area beside Eddy, the tutorial's first robot. Once his talk has reached its second step while
// the pip is in the area, it starts the level's quest and shows the item; from then on it keeps the
// button's group in step with the backpack: group 1 (and a long hold) while the pip carries
// something, group 0 when it carries nothing.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class PickupBackpack;
class TriggerGroupManager;
class TriggerObject;

class EddyConversationManager : public SceneComponent {
public:
    static void Describe(Type<EddyConversationManager>& type);

    /// At every tutorial start: the quest may be started again, the button back on group 0.
    void ResetEddyConversationManager();
    /// Switches Eddy on.
    void ShowEddy();
    /// Starts the quest, shows the item and follows the backpack from now on.
    void ShowEddyObjects();
    /// Moves the button between groups 0 and 1 as the backpack empties or fills.
    void CheckBackpackState();

    Ref<SceneObject> _Eddy;
    Ref<SceneObject> _Pickup;
    Ref<TriggerObject> _Button;
    Ref<TriggerGroupManager> _TGM;
    bool TalkedToEddy = false;

    static constexpr float kEmptyResetTime = 0.4f;  // seconds
    static constexpr float kCarryingResetTime = 6;  // seconds

private:
    void OnDisabled() override;
    void OnOverlapStay(Collider2D& other) override;
    /// Sets the button's first group entry to `group` with that hold, and re-reads the groups.
    void SwitchButton(int group, float resetTime);
    PickupBackpack* Backpack() const;
    Ref<PickupBackpack> _listenedTo;
};
