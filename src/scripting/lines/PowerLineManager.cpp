/*
 * Builds the drawn connections of a level from its trigger groups. CreateLines finds the manager,
 * clears the old lines, then walks the groups and their listeners. For each listener it spawns a
 * template copy, gives it the group's index, points and data, and has it Apply them. lines_Buttons
 * holds what was spawned, so that ResetLines can remove it before the next drawing.
 */
#include "scripting/lines/PowerLineManager.h"

#include <glm/geometric.hpp>

#include "core/data/GameplayData.h"
#include "flight/decor/LevelMarkers.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scripting/lines/CustomLineRenderer.h"

void PowerLineManager::Describe(Type<PowerLineManager>& type) {
    type.FIELD(lines_Buttons).FIELD(triggerManager).FIELD(gameplayData).FIELD(drawAtStart);
    type.ACTION(CreateLines).ACTION(ResetLines).ACTION(GetManager);
}

void PowerLineManager::OnStart() {
    if (drawAtStart) CreateLines();
}

void PowerLineManager::GetManager() {
    triggerManager = Object().GetComponentInParent<TriggerGroupManager>();
    if (!gameplayData) gameplayData = Resources::TryLoad<GameplayData>("GameplayData");
}

void PowerLineManager::ResetLines() {
    for (const Ref<CustomLineRenderer>& l : lines_Buttons)
        if (l) {
            // Off at once, so that nothing draws or counts it; gone at the end of the frame.
            l->Object().SetActive(false);
            l->Object().Destroy();
        }
    lines_Buttons.clear();
}

Vec3 PowerLineManager::GetClosestTriggerObject(const TriggerGroupManager::GroupData& _group, Vec3 pos) const {
    Vec3 best(0);
    float bestDistance = 9999999;
    for (const Ref<TriggerObject>& t : _group.TriggerObjectList) {
        if (!t) continue;
        Vec3 at = t->Position();
        if (at == pos) continue;
        float d = glm::distance(at, pos);
        // The strict test keeps the earlier of two equally near triggers. For pos (0, 0, 0) and
        // triggers at (60, 80, 0) and (30, 40, 0), distance 100 is taken first, then 50 replaces
        // it.
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    return best;
}

void PowerLineManager::CreateLines() {
    GetManager();
    // Clearing comes before the checks below, so a missing manager or template leaves no lines
    // instead of outdated ones.
    ResetLines();
    TriggerGroupManager* manager = triggerManager.Get();
    if (!manager) return;
    Template* source = gameplayData && !gameplayData->powerLine.empty()
                           ? Resources::TryLoad<Template>(gameplayData->powerLine)
                           : nullptr;
    if (!source) {
        Log::Warning("{}: no power line template to draw with", Path());
        return;
    }
    for (int g = 0; g < manager->GroupCount(); ++g) {
        const TriggerGroupManager::GroupData& group = manager->GroupList[g];
        // Without triggers the closest position would be the origin, and a line would be drawn
        // from there.
        if (group.TriggerObjectList.empty()) continue;
        for (size_t idx = 0; idx < group.TriggerListenerList.size(); ++idx) {
            TriggerObjectListener* listener = group.TriggerListenerList[idx].Get();
            if (!listener) continue;
            SceneObject* copy = Object().GetScene()->Spawn(*source, &Object(), Position());
            // idx counts empty entries too: if the first listener is gone, the second one of a
            // group Red is still named Red1.
            copy->SetName(group.GroupName + std::to_string(idx));
            CustomLineRenderer* line = copy->GetComponent<CustomLineRenderer>();
            if (!line) {
                Log::Warning("{}: the power line template has no CustomLineRenderer", Path());
                copy->Destroy();
                return;
            }
            lines_Buttons.push_back(line);
            line->groupInt = g;
            Vec3 to = listener->Position();
            Vec3 from = GetClosestTriggerObject(group, to);
            line->_lineList = {from, (from + to) * 0.5f, to};
            if (Line* ends = copy->GetComponent<Line>()) {
                ends->p0 = from;
                ends->p1 = to;
            }
            // SetMaterial takes the line's colour from this data, so both fields must be set
            // before Apply.
            line->groupData = group;
            line->hasGroupData = true;
            line->Apply();
        }
    }
}
