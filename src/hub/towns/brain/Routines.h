#pragma once
// Builds behaviour nodes and a few ready-made sub-trees. Every call returns a new node.
#include "hub/towns/brain/CompositeRoutines.h"
#include "hub/towns/brain/LeafRoutines.h"

class Routines {
public:
    static RoutinePtr sequence(Character* owner, RoutineList routines);
    static RoutinePtr selector(Character* owner, RoutineList routines);
    static RoutinePtr inverter(Character* owner, RoutinePtr routine);
    static RoutinePtr moveTo(Character* owner, Vec3 position);
    /// Toward the pip's target object.
    static RoutinePtr moveTo(Character* owner);
    /// Toward `targetObject`, which also becomes the pip's target object.
    static RoutinePtr moveTo(Character* owner, SceneObject* targetObject);
    static RoutinePtr selectSource(Character* owner, SceneObject* source);
    static RoutinePtr repeatInfinite(RoutinePtr routine);
    static RoutinePtr repeat(RoutinePtr routine, int times);
    static RoutinePtr wander(Character* owner);
    static RoutinePtr sit(Character* owner, float sitTime);
    static RoutinePtr findSitSpot(Character* owner);
    static RoutinePtr findSleepSpot(Character* owner);
    static RoutinePtr idleInfinite();
    static RoutinePtr idle(float duration);
    static RoutinePtr sleep(Character* owner);
    static RoutinePtr Hide(Character* owner, bool isHiding);
    static RoutinePtr LeaveBuilding(Character* owner, SceneObject* _target);
    static RoutinePtr isAtDestination(Character* owner);

    /// Off to the far corner, inside for `duration` seconds, out again and back to the middle.
    static RoutinePtr LeaveAndGather(Character* owner, float duration);
    static RoutinePtr WanderAndIdle(Character* owner, float Idletime);
    /// Finds the seat of the pip's target building, goes there, sits `sitTime` seconds and leaves.
    /// The building left is the target object at the moment the tree is built.
    static RoutinePtr GoAndSit(Character* owner, float sitTime);
};
