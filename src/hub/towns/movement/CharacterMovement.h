#pragma once
// Carries a town pip in a straight line to a point, one step per physics step, and tells its
// animation chooser by message when it takes off ("IsFlying"), stops sitting and which way it faces
// ("FlipX").
#include "platform/SceneComponent.h"

class Rigidbody2D;

class CharacterMovement : public SceneComponent {
public:
    static void Describe(Type<CharacterMovement>& type);

    void StartMoveTo(Vec3 target);
    void StartMoveTo(SceneObject* target);
    void StartMoveToObject(Ref<SceneObject> target) { StartMoveTo(target.Get()); }
    void StartMoveToPoint(Vec3 target) { StartMoveTo(target); }
    /// The object stands on the target point (squared distance below 1e-10).
    bool areWeThere() const;
    void StepTo(Vec3 target);
    /// The point on the straight way for the travel time so far; notes the position before it.
    Vec3 MoveCharacterStraight();
    /// A point on an arc toward the target: a hop instead of a glide.
    Vec3 MoveCharacterCurve();
    void GetJourneyTime();
    bool AreWeAtNewLocation(float precision) const;
    /// Turns the graphic about the vertical axis only, as the pip's own object is turned.
    void SetRotation(Vec3 target);

    float CurrentSpeed() const { return currentSpeed; }
    void SetCurrentSpeed(float value);  // kept within 0.25 to 2

    Vec3 startPosition{0};
    float maxSpeed = 0.05f;  // world units per second of travel
    bool CancelMovement = false;
    bool MoveDone = true;
    Vec3 targetLocation{0};
    float currentSpeed = 1;
    Ref<Rigidbody2D> myRigidBody;
    Ref<SceneObject> localImage;  // the pip's graphic
    float newSpeed = 0;
    float timer = 0;  // seconds travelled in this movement
    float timeStamp = 0, timeToTravel = 0;
    Vec3 oldPosition{0};  // before the last step; zero before the first step of the pip's life
    float fracComplete = 0;
    float flightMagnitude = 10;  // height of the arc
    float startTime = 0;
    float journeyTime = 1;  // seconds
    Vec3 velocity{0};

    ResumableRoutine Moveto();
    ResumableRoutine difMove();

private:
    void OnCreate() override;
};
