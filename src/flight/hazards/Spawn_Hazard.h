#pragma once
// Releases copies of a hazard template at a fixed point, one every IntervalTime seconds, from a pool
// made at start; each copy switches itself off after ResetTime through its DeactivateSelf. With
// _StartActive the level's reset (re)starts the releases and its trigger stops them; without, the
// trigger starts them and the reset leaves them stopped.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Spawn_Hazard : public SceneComponent {
public:
    static void Describe(Type<Spawn_Hazard>& type);

    void Triggered();
    /// Stops releasing, switches every released copy off, and with _StartActive starts again.
    void ResetObject();
    void StopSpawning();
    /// Builds the pool: `_amount` copies at TargetPos, off, without a parent.
    void Preload(int _amount);

    Ref<SceneObject> TargetObject;  // must carry a DeactivateSelf
    int MaxSpawnObjects = 3;
    float IntervalTime = 2;  // seconds between two releases
    float ResetTime = 4;     // seconds a released copy lives
    Ref<SceneObject> TargetPos;
    bool _StartActive = true;
    std::vector<Ref<SceneObject>> SpawnObjects;
    RoutineHandle _spawner;

private:
    void OnStart() override;
    void OnDestroyed() override;
    ResumableRoutine Spawner();
    Vec3 ReleasePoint() const;
};
