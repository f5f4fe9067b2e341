/*
 * Turns small jobs for one pip into nodes that a parent ticks. Each start() begins with
 * Routine::start(), which sets Running, so a failure found in start() has to be set after that
 * call. Some nodes settle the outcome in start(), others wait for Act(). What one leaf finds
 * reaches the next only through the pip's target object, so the order in which leaves are built
 * and run matters. Owner and target are checked again at each use, because either may be gone by
 * then.
 */
#include "hub/towns/brain/LeafRoutines.h"

#include <fmt/format.h>

#include "hub/towns/hex/Character.h"
#include "hub/towns/movement/Occupants.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
// An object that is already being destroyed counts as no target, so callers need only a null
// check.
SceneObject* TargetOf(const Ref<Character>& owner) {
    Character* c = owner.Get();
    if (!c) return nullptr;
    SceneObject* t = c->pipData.pipTownData.targetObject.Get();
    return t && !t->IsDestroying() ? t : nullptr;
}

void SetTarget(const Ref<Character>& owner, SceneObject* target) {
    if (Character* c = owner.Get()) c->pipData.pipTownData.targetObject = target;
}

void Tell(const Ref<Character>& owner, std::string_view message, bool value) {
    if (Character* c = owner.Get()) c->Object().SendMessage(message, value);
}

// Without an owner the distance is 1e9, which puts the pip out of range in the callers' tests
// without a separate check.
float DistanceToPip(const Ref<Character>& owner, const SceneObject& other) {
    Character* c = owner.Get();
    return c ? glm::distance(c->Object().Position(), other.Position()) : 1e9f;
}

/// Finds the named place of the target building and makes it the target; the shared body of the
/// sit and sleep spot searches.
void FindSpot(Routine& node, const std::string& placeName) {
    // A target without Occupants is left as it is, so a pip that already targets the named place
    // still succeeds. If GetPlace gives null, the old target is cleared and the node fails.
    SceneObject* target = TargetOf(node.routineOwner);
    if (target)
        if (auto* spot = target->GetComponent<Occupants>())
            SetTarget(node.routineOwner, spot->GetPlace(placeName));
    target = TargetOf(node.routineOwner);
    if (target && target->Name() == placeName)
        node.Succeed();
    else
        node.Failure();
}
}  // namespace

// Time starts again from zero here. With a duration of 2 and ticks of 0.5 seconds, the fourth Act
// succeeds; with a duration of 0, the first one does.
void Idle::start() {
    Routine::start();
    currentIdleDuration = 0;
    routineName += fmt::format(" :: Idle for{}", idleDuration);
    routineIcon = RoutineIcon::Wait;
}

void Idle::Act() {
    // A negative duration is an idle without end.
    currentIdleDuration += Time::deltaTime;
    if (idleDuration >= 0 && currentIdleDuration >= idleDuration)
        Succeed();
    else
        routineState = RoutineState::Running;
}

// Puts the graphic in the opposite of the wanted state, so Act has a change to make. With isHiding
// true, start() shows the graphic, the first Act hides it and the second sees it hidden and
// succeeds.
void Hide::start() {
    Routine::start();
    if (Character* c = routineOwner.Get())
        if (SceneObject* g = c->graphic.Get()) g->SetActive(isHiding);
}

void Hide::Act() {
    Character* c = routineOwner.Get();
    SceneObject* g = c ? c->graphic.Get() : nullptr;
    if (!g) {
        Failure();
        return;
    }
    if (g->ActiveSelf() == !isHiding)
        Succeed();
    else
        g->SetActive(!isHiding);
}

void Hide::End() {
    if (Character* c = routineOwner.Get())
        if (SceneObject* g = c->graphic.Get()) g->SetActive(true);
}

MoveTo::MoveTo(Character* owner, Vec3 destination)
    : Routine(owner), targetDestination(destination), useCustomDestination(true) {}

MoveTo::MoveTo(Character* owner) : Routine(owner) {}

// The target changes when the node is built, not when it starts, so building a tree with this node
// already redirects the pip.
MoveTo::MoveTo(Character* owner, SceneObject* destination) : Routine(owner) {
    SetTarget(routineOwner, destination);
}

void MoveTo::start() {
    Routine::start();
    // Without a custom destination the target's position is read now, so a target set by an
    // earlier leaf is used. With no target, the previous destination stays.
    if (!useCustomDestination)
        if (SceneObject* t = TargetOf(routineOwner)) targetDestination = t->Position();
    routineName += " :: Going somewhere ";
}

void MoveTo::Act() { Succeed(); }

// The target is taken once, at construction. Later changes to the pip's target object do not reach
// this node, so the target must be set before it is built.
IsAtDestination::IsAtDestination(Character* owner) : Routine(owner), targetObject(TargetOf(routineOwner)) {}

void IsAtDestination::start() {
    Routine::start();
    SceneObject* t = targetObject.Get();
    if (!t || t->IsDestroying()) Failure();
    routineName += " Are we at location?";
}

bool IsAtDestination::isAtDestination() const {
    SceneObject* t = targetObject.Get();
    return t && DistanceToPip(routineOwner, *t) <= graceDistane;
}

void IsAtDestination::Act() {
    // The running check keeps a failure from start() from turning into a success. While the pip is
    // too far away the node keeps running.
    if (IsRunning() && isAtDestination()) Succeed();
}

// The outcome is settled here, so Act has nothing to do. Having a target is enough; the distance
// to it is not checked.
void Sleep::start() {
    Routine::start();
    routineName += " Sleeping ";
    if (TargetOf(routineOwner)) {
        Tell(routineOwner, "IsSleeping", true);
        Succeed();
    } else {
        Failure();
        Tell(routineOwner, "IsSleeping", false);
    }
}

void Sleep::End() { Tell(routineOwner, "IsSleeping", false); }

void FindSitSpot::start() {
    Routine::start();
    // Without a target the search fails at once, before any Act.
    if (!TargetOf(routineOwner)) Failure();
    routineName += "Finding a place to sit";
}

void FindSitSpot::Act() { FindSpot(*this, "Place_Sit"); }

SceneObject* FindSitSpot::GetSitPlace() const {
    SceneObject* t = TargetOf(routineOwner);
    auto* spot = t ? t->GetComponent<Occupants>() : nullptr;
    return spot ? spot->GetPlace("Place_Sit") : nullptr;
}

void FindSleepSpot::start() {
    Routine::start();
    if (!TargetOf(routineOwner)) Failure();
    routineName += "Finding a place to sleep";
}

void FindSleepSpot::Act() { FindSpot(*this, "Place_Sleep"); }

SceneObject* FindSleepSpot::GetSleepPlace() const {
    SceneObject* t = TargetOf(routineOwner);
    auto* spot = t ? t->GetComponent<Occupants>() : nullptr;
    return spot ? spot->GetPlace("Place_Sleep") : nullptr;
}

void Sit::start() {
    Routine::start();
    counter = 0;
    routineName += " Sitting ";
    SceneObject* t = TargetOf(routineOwner);
    // The limit is strict: at 0.9 units the pip sits, at exactly 1 it fails.
    if (t && DistanceToPip(routineOwner, *t) < 1) {
        Tell(routineOwner, "IsSitting", true);
        Tell(routineOwner, "IsFlying", false);
        routineIcon = RoutineIcon::Wait;
    } else {
        Failure();
        Tell(routineOwner, "IsSitting", false);
    }
}

void Sit::Act() {
    // A sit that failed in start() must not count time and succeed later.
    if (!IsRunning()) return;
    counter += Time::deltaTime;
    // With 5 seconds and ticks of 0.5, the tenth Act succeeds. A time of zero or less succeeds on
    // the first.
    if (counter >= timeTosit) Succeed();
}

void Sit::End() { Tell(routineOwner, "IsSitting", false); }

LeaveOccupants::LeaveOccupants(Character* owner, SceneObject* target) : Routine(owner) {
    SetTarget(routineOwner, target);
}

void LeaveOccupants::start() {
    Routine::start();
    routineName += " :: Leaving the Building ";
}

void LeaveOccupants::Act() {
    SceneObject* t = TargetOf(routineOwner);
    auto* spot = t ? t->GetComponent<Occupants>() : nullptr;
    // Success is not set here, so the node stays Running and a further tick asks for the removal
    // again.
    if (spot)
        spot->DeleteOccupant(routineOwner.Get());
    else
        Failure();
}

SetSource::SetSource(Character* owner, SceneObject* source) : Routine(owner) {
    SetTarget(routineOwner, source);
}

void SetSource::start() {
    Routine::start();
    routineName += "Select the original object";
}

void SetSource::Act() {
    // Any live target will do, whichever node wrote it last; it is not compared with the source
    // given at construction.
    if (routineOwner && TargetOf(routineOwner)) Succeed();
}

namespace {
Vec3 WanderPoint() {
    float x = static_cast<float>(Random::Range(-5, 5));
    float y = static_cast<float>(Random::Range(-5, 5));
    float z = static_cast<float>(Random::Range(0, -5));
    return {x, y, z};
}
}  // namespace

// The first destination is chosen at construction, and start() keeps it. Only Reset() picks
// another.
Wander::Wander(Character* owner) : Routine(owner), moveTo(std::make_unique<MoveTo>(owner, WanderPoint())) {}

void Wander::start() {
    Routine::start();
    moveTo->start();
    routineName = " Wandering around being bored ";
    routineIcon = RoutineIcon::Wait;
}

void Wander::Reset() {
    Vec3 p = WanderPoint();
    // The new child has not been started and so reads Success, which makes Act return early until
    // start() runs again.
    moveTo = std::make_unique<MoveTo>(routineOwner.Get(), Vec3(p.x, p.y, 0));
}

void Wander::Act() {
    if (!moveTo->IsRunning()) return;
    moveTo->Act();
    if (moveTo->IsSuccess())
        Succeed();
    else if (moveTo->IsFailure())
        Failure();
}
