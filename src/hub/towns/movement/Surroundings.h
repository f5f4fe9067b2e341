#pragma once
// Sums where the colliders around an object stand into a push away from them: the farther a
// neighbour (up to 10 units), the more it weighs.
#include <array>

#include "platform/SceneComponent.h"

class Collider2D;

class Surroundings : public SceneComponent {
public:
    static void Describe(Type<Surroundings>& type);

    void UpdateNeighbors();
    Vec3 CounterVector() {
        UpdateNeighbors();
        return counterPressure;
    }
    /// Updates every `updateInterval` seconds while the object is active.
    ResumableRoutine KeepNeighborsUpdated();
    void StartKeepingUpdated();

    Ref<Collider2D> coll;
    std::array<Ref<Collider2D>, 5> localsNeighbors;
    int neighborCount = 0;  // slots filled by the latest search
    float searchRadius = 10;
    float updateInterval = 0.5f;  // seconds
    Vec3 counterPressure{0};

private:
    void OnCreate() override;
    RoutineHandle _keeping;
};
