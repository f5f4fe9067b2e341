/*
 * Sends the pip out of a tunnel at the start of a run and takes it back in at the end.
 * StartSequence holds the pip, launches it and then arms the landing zone; OnOverlapStay watches
 * for a pip landed there and starts LeaveTimer, which hands over to LeaveRoutine once the time is
 * full. ResetTunnel calls off a landing, while SetStartState stops the routines and restores the
 * initial state. The mask's cutoff draws the countdown on the circle. A main menu tunnel is open
 * from the start and skips the quest, the run's screens and the refusal of early landings.
 */
#include "flight/run/Level_Tunnel.h"

#include <algorithm>

#include "core/data/GameplayData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/PlaySfx.h"
#include "flight/run/RunUi.h"
#include "flight/run/Timetable.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "ui/core/UI_Manager.h"
#include "ui/end/UI_EndgameCancelation.h"
#include "ui/level/UI_QuestInformation.h"

using FS = FlightControlled::Flight_States;

namespace {
GameplayData* Tuning() { return Resources::TryLoad<GameplayData>("GameplayData"); }

void SetAlpha(SpriteRenderer& r, float a) { r.color.a = a; }
}  // namespace

void Level_Tunnel::Describe(Type<Level_Tunnel>& type) {
    type.FIELD(onEnterTunnel).FIELD(timeBeforeSuckedIn).FIELD(pipStartPoint).FIELD(_timer).FIELD(doorHinge);
    type.FIELD(doorButton)
        .FIELD(triggerCollider)
        .FIELD(objectCollider)
        .FIELD(activated)
        .FIELD(characterInPipe);
    type.FIELD(playerInTrigger).FIELD(isActive).FIELD(mask).FIELD(counterDownImages).FIELD(HintCircle);
    type.FIELD(HintArrow)
        .FIELD(_ShowingUIHint)
        .FIELD(_PlayerIsDone)
        .FIELD(launchForce)
        .FIELD(launchDirection);
    type.FIELD(m_TargetPosition).FIELD(_TimeFromStart).FIELD(_ImmediateLanding).FIELD(_setStartState);
    type.FIELD(mainMenuTunnel).FIELD(audioSource).FIELD(_didAudioSetup);
    type.ACTION(SetStartState)
        .ACTION(StartRoutine)
        .ACTION(LaunchPlayer)
        .ACTION(SetActive)
        .ACTION(ResetTunnel)
        .ACTION(ShowUIHint)
        .ACTION(CreateAudioSource)
        .ACTION(CalculateDirection);
}

SpriteRenderer* Level_Tunnel::Circle() const {
    return counterDownImages.empty() ? nullptr : counterDownImages[0].Get();
}

void Level_Tunnel::SetCutoff(float cutoff) {
    if (mask) mask->alphaCutoff = cutoff;
}

void Level_Tunnel::OnCreate() {
    // Both colliders usually stand on the tunnel's own object, which then hears the landing zone.
    for (Collider2D* c : Object().GetComponents<Collider2D>()) {
        // Colliders already assigned are kept; only an empty field takes the first match of its
        // kind.
        if (c->isTrigger && !triggerCollider) triggerCollider = c;
        if (!c->isTrigger && !objectCollider) objectCollider = c;
    }
    if (!_setStartState) SetStartState();
}

void Level_Tunnel::OnStart() {
    CreateAudioSource();
    if (!_setStartState) SetStartState();
}

void Level_Tunnel::SetStartState() {
    _setStartState = true;
    if (SpriteRenderer* circle = Circle()) {
        GameplayData* tuning = Tuning();
        if (tuning && tuning->bigCircle) circle->sprite = tuning->bigCircle;
        circle->maskInteraction = MaskInteraction::VisibleInsideMask;
        circle->Object().SetLocalScale(Vec3(3));
        if (tuning) circle->color = tuning->tunnelCircleColor;
        // The circle is drawn only inside a mask, so it gets one of its own when none was
        // assigned.
        if (!mask) {
            mask = circle->Object().GetComponent<SpriteMask>();
            if (!mask) mask = circle->Object().AddComponent<SpriteMask>();
        }
        if (tuning && tuning->fadeCircle) mask->sprite = tuning->fadeCircle;
        for (size_t i = 1; i < counterDownImages.size(); ++i)
            if (counterDownImages[i]) counterDownImages[i]->Object().SetActive(false);
        SetCutoff(0);
        Tweens::Kill(*circle);
        SetAlpha(*circle, 0);
    }
    // All routines are stopped here, so that a launch or countdown still waiting cannot go on
    // after the reset and move the pip or arm the colliders.
    for (RoutineHandle& h : _sequences) StopRoutine(h);
    _sequences.clear();
    StopRoutine(leaveTimer);
    StopRoutine(_leaving);
    // A run's tunnel starts with its colliders off until SetActive ends the launch; a main menu
    // tunnel can be landed on right away.
    if (triggerCollider) triggerCollider->SetEnabled(mainMenuTunnel);
    if (objectCollider) objectCollider->SetEnabled(mainMenuTunnel);
    activated = mainMenuTunnel;
    characterInPipe = !mainMenuTunnel;
    // Taken once: later resets keep the first time unless the field is back at 0, so the refusal
    // of early landings does not begin anew.
    if (_TimeFromStart == 0) _TimeFromStart = Time::time;
    ShowUIHint(false);
}

void Level_Tunnel::StartRoutine(bool quick) {
    std::erase_if(_sequences, [](const RoutineHandle& h) { return !h.IsRunning(); });
    // The method here hides the base class's StartRoutine, hence the qualified name. The handle is
    // kept so that SetStartState can stop the sequence.
    _sequences.push_back(SceneComponent::StartRoutine(StartSequence(quick)));
}

ResumableRoutine Level_Tunnel::StartSequence(bool quick) {
    // The waits scale with d: 2 + 1.5 + 0.1 + 1 gives 4.6 s in full and 0.46 s when quick, not
    // counting time held under a screen. The tween lengths do not scale.
    const float d = quick ? 0.1f : 1.0f;
    Timetable plan;
    GameplayData* tuning = Tuning();
    if (objectCollider) objectCollider->SetEnabled(false);
    // Done before the first wait, because the screen chosen below depends on the active quest.
    if (!mainMenuTunnel)
        if (Pip_QuestController* quests = Pip_QuestController::Instance()) quests->SetupQuest();
    if (FlightControlled* pip = Globals::FlownPip()) {
        pip->SetFlightState(FS::DisabledAndKinematic);
        if (pipStartPoint) pip->Object().SetPosition(pipStartPoint->Position());
        // A tween left on the pip would drag it away from the start point during the wait.
        Tweens::Kill(pip->Object());
    }
    co_await plan.After(2 * d);
    // A screen over the run (the pause, or the map or the settings opened from it) holds the start
    // here and again before the launch: the run neither takes that screen away nor flies on under it.
    if (!mainMenuTunnel && UI_Manager::RunCovered()) co_await plan.HoldWhile(&UI_Manager::RunCovered);

    if (SpriteRenderer* circle = Circle()) {
        Tweens::Kill(*circle);
        if (tuning) circle->color = Color(Vec3(tuning->tunnelCircleColor), circle->color.a);
        Tween(*circle).Fade(1, 0.55f).Ease(Ease::InOutBounce);
    }
    if (doorHinge) Tween(doorHinge).LocalRotate({0, 0, 122}, 0.75f);
    PlaySfx(SFXenums::tunnel_open);
    if (!mainMenuTunnel) {
        if (UI_QuestInformation* banner = RunUi(&UI_Manager::ui_questInformation))
            banner->SetState(QuestStatusBarStates::QuestStarted);
        Pip_QuestController* quests = Pip_QuestController::Instance();
        PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
        UI_Manager* ui = UI_Manager::Instance();
        // Not while the loading screen stands: the run is being left for another level or the hub.
        if (ui && ui->currentState != UIState::Load) {
            if (quest && quest->type == QuestType::Pickup) ui->SetUIState(UIState::PlayPickup);
            if (quest && quest->type == QuestType::TimeTrial) ui->SetUIState(UIState::PlayBalloon);
        }
    }
    co_await plan.After(1.5f * d);
    if (!mainMenuTunnel && UI_Manager::RunCovered()) co_await plan.HoldWhile(&UI_Manager::RunCovered);

    LaunchPlayer();
    co_await plan.After(0.1f * d);

    if (FlightControlled* pip = Globals::FlownPip()) {
        pip->DisableControl = false;
        pip->SetFlightState(FS::flight);
    }
    if (!mainMenuTunnel)
        if (GameManager* run = GameManager::gameManager.Get())
            run->SetGameState(GameManager::GameStates::Flight);
    if (SpriteRenderer* circle = Circle()) {
        Tweens::Kill(*circle);
        Tween(*circle).Fade(0, 0.25f);
    }
    co_await plan.After(d);

    // The colliders come back last, when the pip has had time to get clear of the tunnel.
    SetActive();
    if (doorHinge) Tween(doorHinge).LocalRotate({0, 0, 0}, 0.55f);
    PlaySfx(SFXenums::tunnel_close);
}

void Level_Tunnel::LaunchPlayer() {
    PlaySfx(SFXenums::Dash);
    FlightControlled* pip = Globals::FlownPip();
    // The body must leave the kinematic state before the impulse, which a kinematic body would
    // ignore.
    if (pip) pip->SetFlightState(FS::DisabledNotKinematic);
    Vec3 from = pipStartPoint ? pipStartPoint->Position() : Position();
    // Not normalised, so the impulse grows with the distance to the target. From (0, 0) to (3, 4)
    // the direction is (3, 3) after the extra unit down, and a launchForce of 2 makes the impulse
    // (6, 6).
    launchDirection = Vec2(m_TargetPosition - from) + Vec2(0, -1);
    Log::Info("direction: ({}, {}) Force: {}", launchDirection.x, launchDirection.y, launchForce);
    if (pip && pip->RB2d) pip->RB2d->AddForce(launchDirection * launchForce, ForceMode2D::Impulse);
}

void Level_Tunnel::SetActive() {
    activated = true;
    characterInPipe = false;
    if (triggerCollider) triggerCollider->SetEnabled(true);
    if (objectCollider) objectCollider->SetEnabled(true);
}

void Level_Tunnel::OnOverlapStay(Collider2D& other) {
    if (!isActive || !other.HasTag("Player")) return;
    playerInTrigger = true;
    ShowUIHint(false);
    GameplayData* tuning = Tuning();
    SpriteRenderer* circle = Circle();
    if (!mainMenuTunnel && !_ImmediateLanding) {
        // A landing too soon after the start is refused. The flag keeps this block from running
        // again, and a pip that stays landed remains refused even when the window has passed;
        // taking off or leaving the zone clears it through ResetTunnel.
        if (Time::time - _TimeFromStart <= kRefusalWindow) {
            _ImmediateLanding = true;
            if (circle) {
                Tweens::Kill(*circle, true);
                if (tuning) circle->color = Color(Vec3(tuning->tunnelDeniedColor), circle->color.a);
                Tween(*circle).Fade(0.75f, 0.25f).Loop(Loop::Yoyo);
            }
            SetCutoff(0);
        } else {
            if (circle) {
                Tweens::Kill(*circle, true);
                if (tuning) circle->color = Color(Vec3(tuning->tunnelCircleColor), circle->color.a);
                Tween(*circle).Fade(1, 0.25f);
            }
            SetCutoff(1);
        }
    }
    FlightControlled* pip = Globals::FlownPip();
    bool landed = pip && pip->flightState == FS::Landed;
    if (!characterInPipe && activated && landed && !_ImmediateLanding) {
        // Overlap calls keep coming while the pip stands here, so a running timer bars a second
        // one.
        if (!leaveTimer.IsRunning()) {
            if (!mainMenuTunnel)
                if (UI_EndgameCancelation* countdown = RunUi(&UI_Manager::ui_endgamecancelation)) {
                    countdown->Object().SetActive(true);
                    countdown->PeformEndGameCountdownFromTunnel();
                }
            leaveTimer = SceneComponent::StartRoutine(LeaveTimer());
        }
    } else if (!landed) {
        // A pip that is in the zone without having landed ends up here at each call, so the
        // countdown starts from zero with each landing.
        ResetTunnel();
    }
}

void Level_Tunnel::OnOverlapEnd(Collider2D& other) {
    if (other.HasTag("Player")) ResetTunnel();
    if (isActive && _PlayerIsDone) ShowUIHint(true);
}

void Level_Tunnel::ResetTunnel() {
    CreateAudioSource();
    if (audioSource) audioSource->Stop();
    if (SpriteRenderer* circle = Circle()) {
        if (GameplayData* tuning = Tuning())
            circle->color = Color(Vec3(tuning->tunnelCircleColor), circle->color.a);
        Tweens::Kill(*circle);
        SetAlpha(*circle, 0);
    }
    playerInTrigger = false;
    _timer = 0;
    if (UI_EndgameCancelation* countdown = RunUi(&UI_Manager::ui_endgamecancelation))
        countdown->CancelEndGameCountdownFromTunnel();
    // Only the countdown is stopped, not `_leaving`. LeaveRoutine changes the pip's flight state,
    // so an overlap call during the departure no longer sees it landed and comes through here; the
    // departure must still go on.
    StopRoutine(leaveTimer);
    leaveTimer = {};
    _ImmediateLanding = false;
    SetCutoff(1.01f);  // above every alpha: nothing of the circle shows
}

ResumableRoutine Level_Tunnel::LeaveTimer() {
    _timer = 0;
    if (SpriteRenderer* circle = Circle()) SetAlpha(*circle, 1);
    CreateAudioSource();
    if (audioSource) audioSource->Play();
    // The pip leaves in the frame the time is full, not one later; the slack keeps a sum of frame
    // times that falls a hair short of it from costing another frame.
    constexpr float kSlack = 1e-4f;
    while (playerInTrigger) {
        // With 2 s to fill and frames of 0.5 s the cutoff goes 0.75, 0.5, 0.25, 0 and the pip
        // leaves in the fourth pass. A time of 0 skips this block, so the division is not reached.
        if (_timer < timeBeforeSuckedIn - kSlack) {
            _timer += Time::deltaTime;
            SetCutoff(1 - _timer / timeBeforeSuckedIn);
            if (_timer < timeBeforeSuckedIn - kSlack) {
                co_await NextFrame();
                continue;
            }
        }
        Log::Info("LEAVE!");
        _timer = timeBeforeSuckedIn;
        Restart(_leaving, LeaveRoutine());
        ShowUIHint(false);
        break;
    }
    leaveTimer = {};
}

ResumableRoutine Level_Tunnel::LeaveRoutine() {
    Timetable plan;
    // Cleared first, so that overlap calls arriving before the colliders go off cannot start
    // another countdown.
    activated = false;
    FlightControlled* pip = Globals::FlownPip();
    if (pip) {
        pip->DisableControl = false;
        pip->SetFlightState(FS::DisabledAndKinematic);
    }
    if (doorHinge) Tween(doorHinge).LocalRotate({0, 0, -85}, 0.75f);
    PlaySfx(SFXenums::tunnel_open);
    co_await plan.After(0.25f);

    // The door gets a quarter of a second to swing, then the colliders go off before the pip is
    // drawn inside, or the solid one would stand in its path.
    if (triggerCollider) triggerCollider->SetEnabled(false);
    if (objectCollider) objectCollider->SetEnabled(false);
    if (pip && pipStartPoint) Tween(pip->Object()).Move(pipStartPoint->Position(), 0.5f).Ease(Ease::InExpo);
    characterInPipe = true;
    co_await plan.After(1);

    if (doorHinge) Tween(doorHinge).LocalRotate({0, 0, 0}, 0.75f);
    PlaySfx(SFXenums::tunnel_close);
    co_await plan.After(1);

    // Listeners replace the default: level select opens only when the event has no entries.
    if (!onEnterTunnel.entries.empty()) {
        onEnterTunnel.Raise();
    } else if (UI_Manager* ui = UI_Manager::Instance()) {
        ui->SetLevelSelect();
    }
    // This stays the last step, since it also stops `_leaving`, the handle of the routine running
    // here.
    SetStartState();
}

void Level_Tunnel::ShowUIHint(bool isShowing) {
    // OnOverlapStay asks for the hint to go at each call; without the comparison the fade would
    // begin anew every time. Both parts must be present, or the hint is left alone.
    if (!HintCircle || !HintArrow || isShowing == _ShowingUIHint) return;
    Tweens::Kill(HintCircle);
    SceneObject& circle = HintCircle->Object();
    SceneObject& arrow = HintArrow->Object();
    if (isShowing) {
        Tweens::Kill(circle);
        Tween(HintCircle).Fade(0.5f, 0.5f);
        Tween(circle).Rotate({0, 0, 360}, 12, TurnMode::By).Ease(Ease::InOutSine).Loop(Loop::Yoyo);
        Tween(circle).PunchScale(Vec3(1.5f), 2.5f, 1, 1);
        Tweens::Kill(HintArrow);
        Tween(HintArrow).Fade(0.9f, 0.5f);
        Tweens::Kill(arrow);
        Tween(arrow).LocalMoveY(arrow.LocalPosition().y - 0.02f, 1).Loop(Loop::Yoyo);
    } else {
        Tween(HintCircle).Fade(0, 0.5f);
        Tweens::Kill(circle, true);
        Tweens::Kill(HintArrow);
        Tween(HintArrow).Fade(0, 0.5f);
        Tweens::Kill(arrow);
    }
    _ShowingUIHint = isShowing;
}

void Level_Tunnel::CreateAudioSource() {
    // The set-up is asked for at start, at each reset and before the timer sound, because the
    // sound manager may appear later than this tunnel; once done, further calls return here.
    if (_didAudioSetup) return;
    if (!audioSource) audioSource = &AudioSource::OnObject(Object());
    SFXAudioManager* sfx = FindAnyOfType<SFXAudioManager>(false);
    if (!sfx) return;  // tried again next time
    sfx->SetUpPositional(*audioSource, SFXenums::tunnel_timer, 15, 75, false);
    _didAudioSetup = true;
}
