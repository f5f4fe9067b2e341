/*
 * Rebuilds a row of clones as children of this object: SpawnItems destroys what the last call
 * made, then places one clone per item and round at rising t, noting each in createdObjects for
 * the next clearing.
 */
#include "flight/runner/SplineDecorator.h"

#include <cmath>

#include "flight/runner/BezierSpline.h"
#include "platform/SceneObject.h"

void SplineDecorator::Describe(Type<SplineDecorator>& type) {
    type.FIELD(frequency).FIELD(lookForward).FIELD(items).FIELD(spline).FIELD(createdObjects);
    type.ACTION(SpawnItems).ACTION(ClearObjects);
}

void SplineDecorator::SpawnItems() {
    spline = GetComponent<BezierSpline>();
    ClearObjects();
    createdObjects.clear();
    if (frequency <= 0 || items.empty() || !spline) return;
    const int n = frequency * static_cast<int>(items.size());
    createdObjects.reserve(static_cast<size_t>(n));
    // On a loop t = 1 meets t = 0, so 4 copies sit at 0, 0.25, 0.5 and 0.75; an open spline gives
    // 0, 1/3, 2/3 and 1. A lone copy takes the first form, as n - 1 would divide by zero.
    const float step =
        (spline->Loop() || n == 1) ? 1.0f / static_cast<float>(n) : 1.0f / static_cast<float>(n - 1);
    int p = 0;
    for (int round = 0; round < frequency; ++round)
        for (const Ref<SceneObject>& item : items) {
            const SceneObject* source = item.Get();
            const float t = static_cast<float>(p) * step;
            ++p;
            if (!source) {
                // An empty item still uses up its t, so the copies after it keep their spacing.
                createdObjects.emplace_back();
                continue;
            }
            SceneObject* copy = source->Clone(&Object());
            const Vec3 at = spline->GetPoint(t);
            copy->SetPosition(at);
            if (lookForward) {
                // Side view: facing along the spline is a turn about z towards its direction.
                Vec3 d = spline->GetDirection(t);
                if (d.x != 0 || d.y != 0) copy->SetEuler({0, 0, glm::degrees(std::atan2(d.y, d.x))});
            }
            createdObjects.emplace_back(copy);
        }
}

void SplineDecorator::ClearObjects() {
    for (const Ref<SceneObject>& made : createdObjects)
        if (SceneObject* o = made.Get()) o->Destroy();
    createdObjects.clear();
}
