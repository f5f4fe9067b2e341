#pragma once
// The finish balloon: while it waits and the pip hovers in its basket zone, five lamps light one by
// one and then the level ends. Leaving the zone first puts the lamps out. In a time trial it counts
// only once the race is done. Its arrival, departure and colliders are driven by the level's own
// timelines and scene events through the actions below.
#include "platform/Enum.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class Balloon : public SceneComponent {
public:
    MEMBER_ENUM(BalloonState, Hidden, Landing, Waiting, Leaving)

    static void Describe(Type<Balloon>& type);

    /// The tutorial flag is kept and means nothing.
    void SetState(BalloonState _state, bool isTutorial);
    void waitState() { state = BalloonState::Waiting; }
    void StartCountdown();
    /// Takes the pip aboard: it flies to its spot in the basket.
    void MoveToBalloon();
    void MoveCharacterToBalloon() {}
    /// Holds the pip at its spot each frame until the balloon is switched off.
    void KeepCharacterNearBalloon();
    void SetBrokenBalloon(bool on);
    void DisableLights();
    /// Switches the balloon's colliders, which it switches off itself at creation: a trigger by its
    /// own switch, a solid one by its object. For the level's events and timelines.
    void SetColliders(bool on);
    /// Back to waiting for a countdown: one running is stopped, the lamps go out and a finished count
    /// no longer bars the next. A level's start timeline calls this at every run start, since the
    /// balloon itself does not follow run restarts.
    void ClearCountdown();

    BalloonState state = BalloonState::Hidden;
    bool _tutorialBalloon = false;
    bool _IsActive = false;
    bool _PlayerInTrigger = false;
    Ref<SpriteRenderer> _lamp1, _lamp2, _lamp3, _lamp4, _lamp5;
    Ref<SceneObject> _PlayerSpot;
    Ref<SceneObject> _BrokenBalloon;
    Ref<SpriteRenderer> _balloon;
    bool CharacterOnboard = true;
    bool _isTriggered = false;
    RoutineHandle _countDown;
    bool isCharacterLockedToballoon = false;

    static constexpr float kLampInterval = 0.75f;  // seconds between two lamps

private:
    void OnCreate() override;
    void OnDisabled() override { isCharacterLockedToballoon = false; }
    void OnOverlapBegin(Collider2D& other) override { Entered(other); }
    void OnOverlapStay(Collider2D& other) override {
        if (!_PlayerInTrigger) Entered(other);
    }
    void OnOverlapEnd(Collider2D& other) override;
    void Entered(Collider2D& other);
    ResumableRoutine Countdown();
    ResumableRoutine Boarding();
    ResumableRoutine Holding();
    Ref<SpriteRenderer>* Lamp(int index);
};
