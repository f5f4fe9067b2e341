#pragma once
// Draws the power lines of a level: one line from each listener of a group to the group's nearest
// trigger, in the group's colour, made from the shared line template. It stands below the level's
// TriggerGroupManager; the level asks for the lines (drawAtStart, or CreateLines from a scene event)
// instead of laying them out by hand.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "scripting/groups/TriggerGroupManager.h"

class CustomLineRenderer;
class GameplayData;

class PowerLineManager : public SceneComponent {
public:
    static void Describe(Type<PowerLineManager>& type);

    /// Draws every line anew, replacing those drawn before.
    void CreateLines();
    /// Removes the lines drawn before, at once.
    void ResetLines();
    /// The position of the group's trigger nearest to `pos`, leaving out triggers standing at `pos`;
    /// the origin when there is none.
    Vec3 GetClosestTriggerObject(const TriggerGroupManager::GroupData& _group, Vec3 pos) const;
    void GetManager();

    std::vector<Ref<CustomLineRenderer>> lines_Buttons;
    Ref<TriggerGroupManager> triggerManager;
    GameplayData* gameplayData = nullptr;
    bool drawAtStart = false;  // the level's lines are drawn when it starts

private:
    void OnStart() override;
};
