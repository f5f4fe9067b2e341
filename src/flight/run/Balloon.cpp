/*
 * Runs the end of a level at the balloon: the pip entering the trigger starts a lamp countdown,
 * whose last step tells the run's spawn point to begin the end of the game. `state`,
 * `_isTriggered`, `_PlayerInTrigger` and the countdown handle together decide whether a count may
 * start, so a change to one must keep the others in step. Boarding and holding the pip are
 * separate routines, started through their own actions.
 */
#include "flight/run/Balloon.h"

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/SpawnPoint.h"
#include "flight/run/Timetable.h"
#include "platform/Collider2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"

void Balloon::Describe(Type<Balloon>& type) {
    type.FIELD(state).FIELD(_tutorialBalloon).FIELD(_IsActive).FIELD(_PlayerInTrigger);
    type.FIELD(_lamp1).FIELD(_lamp2).FIELD(_lamp3).FIELD(_lamp4).FIELD(_lamp5);
    type.FIELD(_PlayerSpot).FIELD(_BrokenBalloon).FIELD(_balloon).FIELD(CharacterOnboard).FIELD(_isTriggered);
    type.FIELD(isCharacterLockedToballoon);
    type.ACTION(SetState)
        .ACTION(waitState)
        .ACTION(StartCountdown)
        .ACTION(MoveToBalloon)
        .ACTION(MoveCharacterToBalloon)
        .ACTION(KeepCharacterNearBalloon)
        .ACTION(SetBrokenBalloon)
        .ACTION(DisableLights)
        .ACTION(SetColliders)
        .ACTION(ClearCountdown);
}

namespace {
FlightControlled* RunPip() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->localCharacter() : nullptr;
}
}  // namespace

Ref<SpriteRenderer>* Balloon::Lamp(int index) {
    // `index` must be 0 to 4, as the loops here keep it. An unset lamp still has an entry, so
    // callers test what Get() returns.
    Ref<SpriteRenderer>* lamps[] = {&_lamp1, &_lamp2, &_lamp3, &_lamp4, &_lamp5};
    return lamps[index];
}

void Balloon::SetColliders(bool on) {
    // Objects of solid colliders may be inactive from an earlier switch-off, so the search has to
    // take in inactive children or they could not be switched back on.
    for (Collider2D* c : Object().GetComponentsInChildren<Collider2D>(true)) {
        if (c->isTrigger)
            c->SetEnabled(on);
        else
            c->Object().SetActive(on);
    }
}

void Balloon::ClearCountdown() {
    // The count is stopped before the lamps go out, or it could light another one afterwards.
    StopRoutine(_countDown);
    _countDown = {};
    DisableLights();
    _isTriggered = false;
    _PlayerInTrigger = false;
}

void Balloon::OnCreate() {
    // The colliders wait for the level's own events.
    SetColliders(false);
    _balloon = GetComponent<SpriteRenderer>();
    for (int i = 0; i < 5; ++i)
        if (SpriteRenderer* lamp = Lamp(i)->Get()) {
            lamp->sortingLayer = "Characters";
            lamp->sortingOrder = -199;
        }
    if (_balloon) {
        _balloon->sortingLayer = "Characters";
        _balloon->sortingOrder = -200;
    }
    if (_BrokenBalloon) _BrokenBalloon->SetActive(false);
}

void Balloon::SetState(BalloonState _state, bool isTutorial) {
    state = _state;
    _tutorialBalloon = isTutorial;
}

void Balloon::Entered(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    // Set before the checks, so an entry they refuse is not tried again by OnOverlapStay until
    // OnOverlapEnd or ClearCountdown has cleared the flag.
    _PlayerInTrigger = true;
    if (_isTriggered || state != BalloonState::Waiting || _countDown.IsRunning()) return;
    // In a time trial the balloon counts only once the race is done.
    Pip_QuestController* quests = Pip_QuestController::Instance();
    PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    if (quest && quest->type == QuestType::TimeTrial && quest->progress != QuestProgress::Finish &&
        quest->progress != QuestProgress::ReadyToFinish)
        return;
    _countDown = StartRoutine(Countdown());
}

void Balloon::OnOverlapEnd(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    // Only a running count is undone. After a finished one `_isTriggered` stays set, so coming
    // back into the zone does not start the ending a second time.
    if (_PlayerInTrigger && _countDown.IsRunning()) {
        StopRoutine(_countDown);
        _countDown = {};
        DisableLights();
        state = BalloonState::Waiting;
        _isTriggered = false;
    }
    _PlayerInTrigger = false;
}

void Balloon::StartCountdown() { _countDown = StartRoutine(Countdown()); }

ResumableRoutine Balloon::Countdown() {
    _isTriggered = true;
    Timetable plan;
    // The first wait comes before the first lamp: with steps of 0.75 s the lamps start at 0.75,
    // 1.5, 2.25, 3 and 3.75 s, and the ending starts at 4.5 s.
    co_await plan.After(kLampInterval);
    for (int i = 0; i < 5; ++i) {
        if (SpriteRenderer* lamp = Lamp(i)->Get()) Tween(*lamp).Fade(1, 0.25f);
        co_await plan.After(kLampInterval);
    }
    CharacterOnboard = true;
    GameManager* run = GameManager::gameManager.Get();
    if (run && run->spawnPoint) run->spawnPoint->StartEndGame();
}

void Balloon::SetBrokenBalloon(bool on) {
    if (_BrokenBalloon) _BrokenBalloon->SetActive(on);
    if (_balloon) _balloon->SetEnabled(!on);
    for (int i = 0; i < 5; ++i)
        if (SpriteRenderer* lamp = Lamp(i)->Get()) lamp->Object().SetActive(!on);
}

void Balloon::DisableLights() {
    for (int i = 0; i < 5; ++i)
        if (SpriteRenderer* lamp = Lamp(i)->Get()) {
            // A fade-in may still be running; it is ended first so that two tweens do not pull the
            // alpha in opposite directions.
            Tweens::Kill(*lamp, true);
            Tween(*lamp).Fade(0, 0.25f);
        }
}

void Balloon::MoveToBalloon() { StartRoutine(Boarding()); }

ResumableRoutine Balloon::Boarding() {
    _isTriggered = true;
    FlightControlled* pip = RunPip();
    if (!pip) co_return;
    // Flight and physics must let go of the pip first, since the tween below writes its position.
    pip->SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
    if (pip->flightAnimations) pip->flightAnimations->SetAnimation(FlightAnimations::FlightAnimation::fly, 0);
    // A pip already aboard, as after a finished countdown, needs no flight to the spot, so the
    // balloon can leave at once.
    if (CharacterOnboard) {
        state = BalloonState::Leaving;
        co_return;
    }
    co_await Seconds(1);
    if (!_PlayerSpot) co_return;
    Vec3 spot = _PlayerSpot->Position();
    Vec2 facing = pip->Position().x < spot.x ? Vec2(1, 0) : Vec2(-1, 0);
    if (facing != pip->characterDirection) {
        pip->SetCharacterDirection(facing);
        if (pip->force) pip->force->FlipDirection();
    }
    // The 25 is a speed, not a time: a spot 50 units away takes 2 seconds.
    TweenHandle move = Tween(pip->Object()).Move(spot, 25).SpeedBased().Ease(Ease::OutSine);
    co_await While([move] { return move.IsActive(); });
    CharacterOnboard = true;
    state = BalloonState::Leaving;
}

void Balloon::KeepCharacterNearBalloon() { StartRoutine(Holding()); }

ResumableRoutine Balloon::Holding() {
    isCharacterLockedToballoon = true;
    while (isCharacterLockedToballoon) {
        // The pip is looked up again each frame, so a frame without one is skipped and the hold
        // goes on.
        if (FlightControlled* pip = RunPip(); pip && _PlayerSpot)
            pip->Object().SetPosition(_PlayerSpot->Position());
        co_await NextFrame();
    }
}
