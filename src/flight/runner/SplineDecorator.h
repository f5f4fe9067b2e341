#pragma once
// Lays copies of a set of objects along the spline on the same object: `frequency` rounds of the items
// in order, evenly by t (an open spline gets a copy at both ends).
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class BezierSpline;

class SplineDecorator : public SceneComponent {
public:
    static void Describe(Type<SplineDecorator>& type);

    void SpawnItems();
    /// Destroys the copies made by the last SpawnItems that still exist.
    void ClearObjects();

    int frequency = 0;
    bool lookForward = false;
    std::vector<Ref<SceneObject>> items;
    Ref<BezierSpline> spline;
    std::vector<Ref<SceneObject>> createdObjects;
};
