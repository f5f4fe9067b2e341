/*
 * Wraps each node's constructor and hands the result back as a RoutinePtr, so callers need not
 * name the concrete types. Ownership moves upward: children are moved into their parent, and
 * whoever holds the root holds the whole tree. Nothing is started here, but some constructors
 * already write or read the pip's target object, so building a tree can have effects before its
 * first tick.
 */
#include "hub/towns/brain/Routines.h"

#include "hub/towns/hex/Character.h"

namespace {
// Unique pointers cannot be copied out of an initializer list, so they are moved in one by one.
// The fold runs left to right, which keeps the children in the order written.
template <class... R>
RoutineList ListOf(R... routines) {
    RoutineList list;
    (list.push_back(std::move(routines)), ...);
    return list;
}
}  // namespace

RoutinePtr Routines::sequence(Character* owner, RoutineList routines) {
    return std::make_unique<BehaviorSequence>(owner, std::move(routines));
}
RoutinePtr Routines::selector(Character* owner, RoutineList routines) {
    return std::make_unique<Selector>(owner, std::move(routines));
}
RoutinePtr Routines::inverter(Character* owner, RoutinePtr routine) {
    return std::make_unique<Inverter>(owner, std::move(routine));
}
RoutinePtr Routines::moveTo(Character* owner, Vec3 position) {
    return std::make_unique<MoveTo>(owner, position);
}
RoutinePtr Routines::moveTo(Character* owner) { return std::make_unique<MoveTo>(owner); }
RoutinePtr Routines::moveTo(Character* owner, SceneObject* targetObject) {
    return std::make_unique<MoveTo>(owner, targetObject);
}
RoutinePtr Routines::selectSource(Character* owner, SceneObject* source) {
    return std::make_unique<SetSource>(owner, source);
}
// Uses Repeat's one-argument constructor, which passes -1, so repeat(routine, -1) builds the same
// node.
RoutinePtr Routines::repeatInfinite(RoutinePtr routine) {
    return std::make_unique<Repeat>(std::move(routine));
}
RoutinePtr Routines::repeat(RoutinePtr routine, int times) {
    return std::make_unique<Repeat>(std::move(routine), times);
}
RoutinePtr Routines::wander(Character* owner) { return std::make_unique<Wander>(owner); }
RoutinePtr Routines::sit(Character* owner, float sitTime) { return std::make_unique<Sit>(owner, sitTime); }
RoutinePtr Routines::findSitSpot(Character* owner) { return std::make_unique<FindSitSpot>(owner); }
RoutinePtr Routines::findSleepSpot(Character* owner) { return std::make_unique<FindSleepSpot>(owner); }
// Idle compares its time only when the duration is 0 or more, so -1 never succeeds.
RoutinePtr Routines::idleInfinite() { return std::make_unique<Idle>(-1.0f); }
RoutinePtr Routines::idle(float duration) { return std::make_unique<Idle>(duration); }
RoutinePtr Routines::sleep(Character* owner) { return std::make_unique<Sleep>(owner); }
RoutinePtr Routines::Hide(Character* owner, bool isHiding) {
    // The leading :: is needed because inside this class plain Hide means this function, not the
    // node type.
    return std::make_unique<::Hide>(owner, isHiding);
}
RoutinePtr Routines::LeaveBuilding(Character* owner, SceneObject* _target) {
    return std::make_unique<LeaveOccupants>(owner, _target);
}
RoutinePtr Routines::isAtDestination(Character* owner) { return std::make_unique<IsAtDestination>(owner); }

// The moves succeed on their first Act, so `duration` is not counted from the pip's arrival. A
// negative duration makes the idle endless, and the steps after it are not reached.
RoutinePtr Routines::LeaveAndGather(Character* owner, float duration) {
    return sequence(owner, ListOf(moveTo(owner, Vec3(20, 20, -20)), Hide(owner, true), idle(duration),
                                  Hide(owner, false), moveTo(owner, Vec3(0))));
}

// The wander point is picked while the tree is built, before the idle begins.
RoutinePtr Routines::WanderAndIdle(Character* owner, float Idletime) {
    return sequence(owner, ListOf(idle(Idletime), wander(owner)));
}

RoutinePtr Routines::GoAndSit(Character* owner, float sitTime) {
    SceneObject* building = owner ? owner->pipData.pipTownData.targetObject.Get() : nullptr;
    // moveTo has no destination of its own: it reads the target when it starts, after findSitSpot
    // has replaced the building with the seat. The order of these steps therefore matters.
    RoutineList list = ListOf(findSitSpot(owner), moveTo(owner), sit(owner, sitTime));
    // LeaveOccupants writes its target while being constructed. Passing the building read above
    // leaves the pip's target unchanged, so findSitSpot still begins from the building; a null
    // here would clear it and make that first step fail.
    list.push_back(std::make_unique<LeaveOccupants>(owner, building));
    return sequence(owner, std::move(list));
}
