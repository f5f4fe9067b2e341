/*
 * Moves the object by interpolating between two fixed points rather than by pushing a body.
 * StartMoveTo sets the target and starts Moveto, which records the start point and the journey
 * time, then calls StepTo once per physics step until areWeThere holds. StepTo adds to the timer,
 * and MoveCharacterStraight turns timer over journey time into a position. These methods pass
 * their values through the fields, so only one Moveto may run at a time, and the start point,
 * target and journey time must be set before the first step.
 */
#include "hub/towns/movement/CharacterMovement.h"

#include <algorithm>
#include <cmath>

#include "hub/towns/hex/Character.h"
#include "platform/Rigidbody2D.h"
#include "platform/Time.h"

void CharacterMovement::Describe(Type<CharacterMovement>& type) {
    type.FIELD(startPosition).FIELD(maxSpeed).FIELD(CancelMovement).FIELD(MoveDone).FIELD(targetLocation);
    type.FIELD(currentSpeed).FIELD(myRigidBody).FIELD(localImage).FIELD(newSpeed).FIELD(timer);
    type.FIELD(timeStamp).FIELD(timeToTravel).FIELD(oldPosition).FIELD(fracComplete).FIELD(flightMagnitude);
    type.FIELD(startTime).FIELD(journeyTime).FIELD(velocity);
    type.ACTION(StartMoveToObject).ACTION(areWeThere).ACTION(AreWeAtNewLocation).ACTION(SetCurrentSpeed);
    type.ACTION(CurrentSpeed);
    type.ACTION(StartMoveToPoint);
}

void CharacterMovement::OnCreate() {
    myRigidBody = GetComponent<Rigidbody2D>();
    if (Character* c = GetComponent<Character>()) localImage = c->graphic;
}

void CharacterMovement::SetCurrentSpeed(float value) { currentSpeed = std::clamp(value, 0.25f, 2.0f); }

void CharacterMovement::StartMoveTo(Vec3 target) {
    Vec3 here = Object().Position();
    // The same threshold as areWeThere, so a journey starts only when its loop has some way to go.
    if (glm::dot(target - here, target - here) >= 1e-10f) {
        Object().SendMessage("IsSitting", false);
        targetLocation = target;
        // The old journey must end first: two Moveto loops would share one timer and one start
        // point.
        StopAllRoutines();
        StartRoutine(Moveto());
        Object().SendMessage("IsFlying", true);
    } else {
        StopAllRoutines();
        // A Moveto stopped halfway never reaches its own last lines, so the flag and the message
        // are given here.
        MoveDone = true;
        Object().SendMessage("IsFlying", false);
    }
}

void CharacterMovement::StartMoveTo(SceneObject* target) {
    // The target's position is read once, so a target that moves later is not followed. Null
    // leaves a running journey as it is.
    if (target) StartMoveTo(target->Position());
}

bool CharacterMovement::areWeThere() const {
    Vec3 d = Object().Position() - targetLocation;
    return glm::dot(d, d) < 1e-10f;
}

bool CharacterMovement::AreWeAtNewLocation(float precision) const {
    Vec3 d = targetLocation - Object().Position();
    // Tests each axis by itself, a box and not a sphere: with precision 0.1 an offset of (0.09,
    // 0.09, 0) passes, though its length is about 0.127.
    return std::abs(d.x) < precision && std::abs(d.y) < precision && std::abs(d.z) < precision;
}

void CharacterMovement::GetJourneyTime() {
    // Measured from where the last step began, not from where this movement starts: a pip's first
    // journey is timed from the world's origin.
    journeyTime = glm::length(targetLocation - oldPosition) / maxSpeed;
}

ResumableRoutine CharacterMovement::Moveto() {
    timer = 0;
    startPosition = Object().Position();
    MoveDone = false;
    // True for a target to the left, and also for one straight above or below, where the
    // difference is 0.
    Object().SendMessage("FlipX", targetLocation.x - startPosition.x <= 0);
    startTime = static_cast<float>(Time::time);
    // Must come before the loop, since StepTo copies journeyTime into timeToTravel. A length of
    // 0.1 at a maxSpeed of 0.05 gives 2 seconds.
    GetJourneyTime();
    // The loop ends because the fraction is capped at 1, where the interpolation yields the target
    // itself.
    while (!areWeThere()) {
        StepTo(targetLocation);
        co_await NextPhysicsStep();
    }
    MoveDone = true;
    Object().SendMessage("IsFlying", false);
}

void CharacterMovement::StepTo(Vec3 target) {
    targetLocation = target;
    timer += Time::deltaTime;
    timeStamp = static_cast<float>(Time::time);
    timeToTravel = journeyTime;
    newSpeed = maxSpeed * currentSpeed;
    // The timer and timeToTravel must be up to date by now, as MoveCharacterStraight reads both.
    Object().SetPosition(MoveCharacterStraight());
    SetRotation(target);
}

Vec3 CharacterMovement::MoveCharacterStraight() {
    // Read before StepTo moves the object, so it holds the point being left; the next
    // GetJourneyTime measures from it.
    oldPosition = Object().Position();
    // A journey of no time arrives at once rather than dividing by zero.
    float t = timeToTravel > 0 ? std::clamp(timer / timeToTravel, 0.0f, 1.0f) : 1.0f;
    return glm::mix(startPosition, targetLocation, t);
}

Vec3 CharacterMovement::MoveCharacterCurve() {
    Vec3 here = Object().Position();
    // Takes off the hop height that the previous call added, using that call's fracComplete, so
    // the spring works on the path without its arc. fracComplete may therefore change only after
    // this line.
    oldPosition = here - Vec3(0, std::abs(flightMagnitude * std::sin(fracComplete)), 0);
    fracComplete = journeyTime > 0 ? (static_cast<float>(Time::time) - startTime) / journeyTime : 1.0f;
    // A critically damped spring toward the target, with `velocity` as its state.
    float smooth = std::max(0.0001f, journeyTime);
    float omega = 2.0f / smooth;
    float x = omega * Time::deltaTime;
    // Approximates exp(-x) without overshoot: a journeyTime of 1 gives omega 2, and a step of 0.02
    // seconds gives x 0.04 and decay about 0.961.
    float decay = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = oldPosition - targetLocation;
    Vec3 temp = (velocity + omega * change) * Time::deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = targetLocation + (change + temp) * decay;
    result.y += std::abs(flightMagnitude * std::sin(fracComplete));
    return result;
}

void CharacterMovement::SetRotation(Vec3) {
    if (SceneObject* image = localImage.Get()) image->SetEuler({0, Object().Euler().y, 0});
}

ResumableRoutine CharacterMovement::difMove() {
    float began = static_cast<float>(Time::time);
    float length = journeyTime;
    while (static_cast<float>(Time::time) < began + length) {
        float t = length > 0 ? (static_cast<float>(Time::time) - began) / length : 1.0f;
        // Half a sine wave: no lift at the start, 1 unit halfway, and back towards none at the
        // end.
        float lift = std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159265f);
        Object().SetPosition(glm::mix(oldPosition, targetLocation, t) + Vec3(0, 1, 0) * lift);
        co_await NextFrame();
    }
}
