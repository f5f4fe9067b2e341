/*
 * Runs a pip's flight as a state machine: SetFlightState gives the body, animation and effects
 * what the new state needs, and the rest of the code consults flightState and DisableControl
 * before acting. A physics step reads input, casts the rays, takes off or turns, pushes, and then
 * settles energy; a frame picks animations, runs timers and shows warnings from the result.
 * Contacts mark walls, land a slow pip, knock out a carried item or crash the pip. SetupCharacter
 * has to come first, as it finds the components the other methods use.
 */
#include "flight/pip/FlightControlled.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "flight/fx/FX_Manager.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "flight/pip/TrajectoryPlotter.h"
#include "flight/tape/StickyTape.h"
#include "platform/CameraRig2D.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"
#include "ui/core/UI_Manager.h"
#include "ui/level/UI_Danger.h"
#include "ui/level/UI_InGame.h"

namespace {
// Facing is compared with these two values exactly, so characterDirection must hold one of them;
// with any other vector the turn tests would match neither side.
const Vec2 kRight{1, 0};
const Vec2 kLeft{-1, 0};
constexpr float kHitCoolDown = 1;          // seconds out of contact before another hard hit counts
constexpr float kTakeOffHeight = 5;        // units of ground ray beyond which a resting pip flies off
constexpr float kLandingRestTime = 0.25f;  // seconds the finger must have been off
constexpr float kLandingSpeedSq = 20;      // squared units/s
constexpr float kLandingHeight = 6;        // units of ground ray
constexpr float kLeaveContactSpeedSq = 5;  // squared units/s; slower than this keeps WallHit set
// Seconds of invincibility left at which the bubble starts to shrink.
constexpr float kBubbleShrinkTime = 0.75f;
constexpr float kBubbleScale = 3;
constexpr float kRecoil = 50;          // impulse per unit of hit velocity
constexpr float kTriggerThrow = 100;   // length of the hit velocity an obstacle trigger gives
constexpr float kItemReturnDelay = 1;  // seconds before a knocked-out item can be taken again

void Shake(const char* preset) {
    if (CameraRig2D* rig = CameraRig2D::Instance()) rig->Shake(preset);
}

void PlaySound(SFXenums sound) {
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(sound);
}
}  // namespace

void FlightControlled::Describe(Type<FlightControlled>& type) {
    type.FIELD(flightState).FIELD(pipInput).FIELD(environmentRaycaster).FIELD(localCharacterFX);
    type.FIELD(characterDirection);
    type.FIELD(transitionTarget).FIELD(IsCrashed).FIELD(DisableControl).FIELD(Model).FIELD(RB2d);
    type.FIELD(flightSettings)
        .FIELD(force)
        .FIELD(flightAnimations)
        .FIELD(nervousLines)
        .FIELD(characterSpecial)
        .FIELD(plotter)
        .FIELD(_stickyTape);
    type.FIELD(InvincibleBubble)
        .FIELD(ui_ingame)
        .FIELD(characterSkinLoader)
        .FIELD(pickupBackpack)
        .FIELD(invincibleTimer)
        .FIELD(isInvincible)
        .FIELD(NewRotation);
    type.FIELD(CounterForce_Top).FIELD(CounterForce_Bottom).FIELD(ProtectedPickups).FIELD(WallHit);
    type.FIELD(Boost_Available).FIELD(IsLanded).FIELD(DontBounce).FIELD(_hitGroundTimer).FIELD(_hitGround);
    type.FIELD(currentEnergy).FIELD(disableEnergy).FIELD(_nervousLinesIsOn);
    type.ACTION(SetupCharacter).ACTION(SetFlightState).ACTION(UpdateFlight).ACTION(UseEnergy);
    type.ACTION(RechargeEnergy).ACTION(UpdateEnergyUI).ACTION(CheckCharacterDirection);
    type.ACTION(HaveCrashSpeed).ACTION(Expression_NervousLines).ACTION(Swipeboost).ACTION(DoSpecial);
    type.ACTION(EnableJetpackEffectDelayed).ACTION(EnableJetpackCrashEffect).ACTION(DisableCharacterPhysics);
    type.ACTION(CollisionCrash).ACTION(LoseItem).ACTION(ContinueFlight).ACTION(SetInvincible);
    type.ACTION(SetInDestructable).ACTION(SetDestructable).ACTION(SetInvincibleBubble);
    type.ACTION(DisableInvincibleBubble).ACTION(CheckInvincible).ACTION(DoBounce).ACTION(DangerWarning);
}

// ---- set-up and states ------------------------------------------------------------------------------

void FlightControlled::SetupCharacter() {
    pipInput = GetComponent<PipInput>();
    environmentRaycaster = GetComponent<EnvironmentRaycaster>();
    pickupBackpack = GetComponent<PickupBackpack>();
    if (!_stickyTape) _stickyTape = GetComponent<StickyTape>();
    characterSpecial = GetComponent<ISpecial>();
    plotter = GetComponent<TrajectoryPlotter>();
    force = GetComponent<CharacterForce_absolute2Finger>();
    RB2d = Object().GetComponentInChildren<Rigidbody2D>(true);
    flightAnimations = Object().GetComponentInChildren<FlightAnimations>(true);

    localCharacterFX = Model ? Model->GetComponentInChildren<characterFX>(true) : nullptr;
    characterSkinLoader = Model ? Model->GetComponentInChildren<CharacterSkinLoader>(true) : nullptr;
    if (localCharacterFX) localCharacterFX->SetupFX(*this);

    DisableInvincibleBubble();
    if (pickupBackpack) pickupBackpack->Init(*this);

    if (RB2d && flightSettings) {
        RB2d->SetMass(flightSettings->p_Mass);
        RB2d->SetLinearDrag(flightSettings->p_LinearDrag);
    }
    ProtectedPickups = false;
    // Time scale is global, so a slowdown left by an earlier flight would otherwise carry over
    // into this one.
    Time::timeScale = 1;
    SetJetpack(false);
    SetDarkSmoke(false);
    if (ui_ingame) ui_ingame->ShowEnergyBar(false);

    if (pipInput) {
        // Removed before it is added, so that a second set-up does not leave two subscriptions and
        // run Swipeboost twice for one swipe.
        pipInput->OnSwipeEvent.Remove(this, &FlightControlled::Swipeboost);
        pipInput->OnSwipeEvent.Add(this, &FlightControlled::Swipeboost);
        pipInput->StartSwipe();
    }
    if (flightAnimations) flightAnimations->Init();
    SetFlightState(Flight_States::DisabledAndKinematic);
}

void FlightControlled::StopBody(bool kinematic) {
    if (!RB2d) return;
    RB2d->SetKinematic(kinematic);
    RB2d->SetVelocity(Vec2(0));
    RB2d->SetAngularVelocity(0);
}

// Looks for the driver again when it is missing or inactive. The new one needs Init before its
// first request, since Init binds the rig.
void FlightControlled::EnsureAnimations() {
    if (flightAnimations && flightAnimations->IsActive()) return;
    flightAnimations = Object().GetComponentInChildren<FlightAnimations>();
    if (flightAnimations) flightAnimations->Init();
}

void FlightControlled::Animate(FlightAnimations::FlightAnimation animation) {
    if (flightAnimations) flightAnimations->SetAnimation(animation, 0);
}

void FlightControlled::SetJetpack(bool on) {
    if (localCharacterFX) localCharacterFX->SetJetpack(on);
}

void FlightControlled::SetDarkSmoke(bool on) {
    if (localCharacterFX) localCharacterFX->SetDarkSmoke(on);
}

// There is no test for the state already being set: calling it again repeats the entry effects,
// such as the landing sound, so callers that run every step must check first. flightState is
// written before the switch, which lets takeoff move on to flight from inside its own case.
void FlightControlled::SetFlightState(Flight_States state) {
    using S = Flight_States;
    using A = FlightAnimations::FlightAnimation;
    EnsureAnimations();
    flightState = state;
    // Control is on in wait, takeoff, flight and Landed and off in the others; freeFlight keeps
    // whatever was set before it.
    if (state != S::freeFlight)
        DisableControl =
            !(state == S::wait || state == S::takeoff || state == S::flight || state == S::Landed);
    switch (state) {
        case S::DisabledAndKinematic:
        case S::locked:
            StopBody(true);
            SetJetpack(false);
            Animate(state == S::locked ? A::locked : A::wait);
            SetDarkSmoke(false);
            // These two states refill the tank. The wait state does not, so a pip put into wait
            // keeps the energy it had.
            currentEnergy = MaxEnergy();
            break;
        case S::DisabledNotKinematic:
            // The body stays dynamic though stopped, which lets the recoil of a crash move it
            // afterwards.
            StopBody(false);
            SetJetpack(false);
            break;
        case S::wait:
            StopBody(true);
            Animate(A::wait);
            SetJetpack(false);
            break;
        case S::takeoff:
            if (RB2d) RB2d->SetKinematic(false);
            // Takeoff has no clip of its own: it is only remembered, which blocks a repeat request.
            if (flightAnimations && flightAnimations->_currentAnimation != A::takeoff &&
                flightAnimations->preventAnimationChangeTime <= 0)
                flightAnimations->_currentAnimation = A::takeoff;
            SetJetpack(false);
            // Takeoff passes within this one call: when the outer call returns, flightState
            // already reads flight.
            SetFlightState(S::flight);
            break;
        case S::flight:
            // Velocity is left alone here, unlike in the resting states, so a pip that is already
            // moving flies on with its speed.
            if (RB2d) RB2d->SetKinematic(false);
            if (pipInput && pipInput->IsActive() && !disableEnergy) UpdateEnergyUI();
            Animate(A::fly);
            IsLanded = false;
            break;
        case S::Landed:
            // The pip rests as a dynamic body, so other bodies can still push it; it is set
            // upright because turning may have left it tilted.
            StopBody(false);
            if (RB2d) {
                RB2d->SetBodyRotation(0);
                if (flightSettings) RB2d->SetLinearDrag(flightSettings->p_LinearDrag);
            }
            IsLanded = true;
            PlaySound(SFXenums::Landing);
            Animate(A::wait);
            break;
        case S::flightEnded:
            StopBody(true);
            StopAllRoutines();
            SetJetpack(false);
            Animate(A::wait);
            SetDarkSmoke(false);
            break;
        case S::freeFlight:
            break;
        case S::flightFinished:
            // The kinematic flag is left as it was, in contrast to flightEnded. UpdateFlight and
            // PhysicsStepUpdate both return at once in this state, so steering, energy and timers
            // stand still.
            if (RB2d) RB2d->SetVelocity(Vec2(0));
            StopAllRoutines();
            Animate(A::wait);
            break;
        case S::DisabledKeepVelocity:
            if (RB2d) {
                RB2d->SetKinematic(false);
                // Spin is removed and the linear velocity kept, so the pip drifts on without
                // control.
                RB2d->SetAngularVelocity(0);
            }
            SetJetpack(false);
            break;
    }
}

// ---- per frame --------------------------------------------------------------------------------------

namespace {
/// The run controller when it runs `pip`'s flight; null for a pip outside a run, such as the hub's
/// line-up pips, which update freely whatever the run controller's state.
GameManager* RunningController(const FlightControlled* pip) {
    GameManager* run = GameManager::gameManager.Get();
    return run && run->IsActive() && run->localCharacter() == pip ? run : nullptr;
}
}  // namespace

void FlightControlled::OnFrame() {
    GameManager* run = RunningController(this);
    if (!run || run->getGameState() == GameManager::GameStates::Flight) UpdateFlight();
}

void FlightControlled::UpdateFlight() {
    using S = Flight_States;
    if (flightState == S::flightFinished) return;
    const float dt = Time::deltaTime;

    // The target is led ahead of the pip by the squared speed times 0.01: 1 unit at speed 10, 4
    // units at speed 20. Each frame closes a share dt of the gap, about 2% at 0.02 s. The test for
    // zero speed is needed because a zero vector cannot be normalised.
    if (transitionTarget && RB2d) {
        Vec2 v = RB2d->Velocity();
        float s = glm::dot(v, v);
        Vec3 ahead = Position();
        if (s > 0) ahead += Vec3(glm::normalize(v) * (s * 0.01f), 0);
        Vec3 at = transitionTarget->Position();
        transitionTarget->SetPosition(at - (at - ahead) * dt);
    }

    if (_hitGround) {
        // Contact pauses the timer rather than resetting it, so separate spells add up: 0.6 s
        // free, a touch, then 0.5 s more make 1.1 s and allow the next hard hit.
        if (!WallHit) _hitGroundTimer += dt;
        if (_hitGroundTimer > kHitCoolDown) {
            _hitGround = false;
            _hitGroundTimer = 0;
        }
    }

    // Energy and take-off go by physics steps (see PhysicsStepUpdate).
    if (!DisableControl && IsTouched() && currentEnergy > 0) {
        CheckCharacterDirection();
        // Asking every frame is cheap, since the driver refuses a request for the clip it already
        // has.
        Animate(FlightAnimations::FlightAnimation::fly);
    } else if (flightState == S::flight && !IsLanded) {
        Animate(FlightAnimations::FlightAnimation::flyNoPower);
    }

    // The invincibility countdown runs from here, so it pauses while the pip rests or is held.
    // Boost_Available comes back each flight frame; once a swipe has used it, no further one
    // passes until such a frame.
    if (flightState == S::flight) {
        CheckInvincible();
        Boost_Available = true;
        DangerWarning();
    }
}

void FlightControlled::DangerWarning() {
    // Only pickup and tutorial quests carry items; other quests leave the warning alone. The lines
    // show at crash speed only, never earlier, so that they always mean an item is about to drop.
    Pip_QuestController* quests = Pip_QuestController::Instance();
    QuestType kind = quests ? quests->activeQuestType : QuestType::None;
    if (kind != QuestType::Pickup && kind != QuestType::Tutorial) return;
    bool carrying = pickupBackpack && pickupBackpack->questItems_Stored() > 0;
    Vec2 velocity = RB2d ? RB2d->Velocity() : Vec2(0);
    bool danger = carrying && HaveCrashSpeed(velocity);
    // The lines are driven outside a level's run too; the screen edge below needs the run's
    // effects. Both get a value every frame, and the lines filter out repeats themselves.
    Expression_NervousLines(danger);
    // The danger edge only in a level's run.
    if (!FX_Manager::Current()) return;
    UI_Manager* ui = UI_Manager::Instance();
    if (UI_Danger* edge = ui ? ui->ui_Danger.Get() : nullptr) {
        if (danger)
            edge->ShowDanger();
        else
            edge->StopDanger();
    }
}

// Energy is counted in seconds of thrust: a tank of 3 lasts for 3 s of pushing. Stopping at 0
// keeps the "above 0" tests exact, so 0.01 left with a step of 0.02 ends at 0. With disableEnergy
// set, the tank keeps its level.
void FlightControlled::UseEnergy() {
    if (disableEnergy) return;
    currentEnergy = std::max(0.0f, currentEnergy - Time::deltaTime);
    UpdateEnergyUI();
}

// With a maximum of 3, a speed of 2 per second and a step of 0.02 s, 2.99 becomes 3.03 and then
// stays there, because the test compares the value before adding.
void FlightControlled::RechargeEnergy() {
    if (disableEnergy) return;
    if (currentEnergy < 0) currentEnergy = 0;
    // Not clamped: it may end one step's recharge above the maximum.
    if (flightSettings && currentEnergy < flightSettings->e_energy)
        currentEnergy += flightSettings->e_energyRechargeSpeed * Time::deltaTime;
    // Adjusts the bar without showing it, unlike UpdateEnergyUI, so refilling does not bring up a
    // hidden bar.
    if (ui_ingame) ui_ingame->AdjustEnergyBar(currentEnergy, MaxEnergy());
}

void FlightControlled::UpdateEnergyUI() {
    if (disableEnergy || !ui_ingame) return;
    ui_ingame->ShowEnergyBar(true);
    ui_ingame->AdjustEnergyBar(currentEnergy, MaxEnergy());
}

// Turns the pip towards the side asked for, and leaves the facing alone when it already fits. That
// matters because Turn tells the force that the pip flips but not to which side.
void FlightControlled::CheckCharacterDirection() {
    bool specialOn = characterSpecial && characterSpecial->IsOn();
    // Holding both sides names no direction, so the facing stays, even during a special.
    if (!pipInput || (!IsTouched() && !specialOn) || pipInput->IsTouchLeftAndRight()) return;
    // While a special is on, the swipe decides in place of the held side, and the setting for
    // reversed controls does not apply. A swipe straight up or down has x = 0 and keeps the
    // facing.
    if (specialOn) {
        float x = pipInput->TargetSwipeDirection.x;
        if (x < 0 && characterDirection == kRight)
            Turn(kLeft);
        else if (x > 0 && characterDirection == kLeft)
            Turn(kRight);
        return;
    }
    // The settings' swap of left and right turns the pip away from the side held instead.
    Globals* globals = Globals::GameGlobals.Get();
    if (globals && globals->Reverse_Controls) {
        if (pipInput->TouchedLeft() && characterDirection == kLeft)
            Turn(kRight);
        else if (pipInput->TouchedRight() && characterDirection == kRight)
            Turn(kLeft);
        return;
    }
    if (pipInput->TouchedLeft() && characterDirection == kRight)
        Turn(kLeft);
    else if (pipInput->TouchedRight() && characterDirection == kLeft)
        Turn(kRight);
}

void FlightControlled::Turn(Vec2 to) {
    characterDirection = to;
    if (force) force->FlipDirection();
    if (ui_ingame) ui_ingame->FlipEnergyBar(to == kLeft, false);
}

// The setting is compared with the squared speed, so it holds a square itself: 100 means 10
// units/s, and exactly 10 already counts. Without settings no speed is a crash speed, so hits
// knock nothing out.
bool FlightControlled::HaveCrashSpeed(Vec2 velocity) const {
    return flightSettings && glm::dot(velocity, velocity) >= flightSettings->o_LosePickupVelocity;
}

void FlightControlled::Expression_NervousLines(bool on) {
    // DangerWarning calls this every frame; without this test each call would start the fade over.
    // The old fade is killed before the new one so that two do not pull at the same lines.
    if (on == _nervousLinesIsOn) return;
    _nervousLinesIsOn = on;
    if (!nervousLines) return;
    Tweens::Kill(*nervousLines);
    Tween(*nervousLines).Fade(on ? 1.0f : 0.0f, on ? 0.15f : 0.25f);
}

void FlightControlled::Swipeboost() {
    if (!Boost_Available) return;
    // The special starts before the facing is checked: once it is on, CheckCharacterDirection goes
    // by the swipe's side rather than the held one.
    if (characterSpecial) characterSpecial->StartSpecial(*this);
    Boost_Available = false;
    CheckCharacterDirection();
}

// Skips the Boost_Available test and the turn that a swipe goes through.
void FlightControlled::DoSpecial() {
    if (characterSpecial) characterSpecial->StartSpecial(*this);
}

// The jetpack flames belong to the pip's effects; these are the hooks scene bindings call.
void FlightControlled::EnableJetpackEffectDelayed() { SetJetpack(true); }
// The flag speaks for the crash effect, so true puts the flames out.
void FlightControlled::EnableJetpackCrashEffect(bool isOn) { SetJetpack(!isOn); }

// Switches the body to kinematic and nothing more: velocity, flightState and DisableControl stay
// as they were, in contrast to the states that use StopBody.
void FlightControlled::DisableCharacterPhysics() {
    if (RB2d) RB2d->SetKinematic(true);
}

// ---- per physics step -------------------------------------------------------------------------------

void FlightControlled::OnPhysicsStep() {
    // Input is stepped first and in every game state, so that the touch tests below see this
    // step's press, also while the pip is held for the run.
    if (pipInput) pipInput->Step(Time::fixedDeltaTime);
    GameManager* run = RunningController(this);
    if (!run || run->getGameState() == GameManager::GameStates::Flight) {
        PhysicsStepUpdate();
        return;
    }
    // Held for the run (launch, continue): the first touch after Ready takes off and starts the flight.
    if (run->getGameState() == GameManager::GameStates::Ready && !DisableControl && IsTouched()) {
        // Both ways end in flight. This step does not push yet; PhysicsStepUpdate first runs in
        // the next one, once the run is in Flight.
        SetFlightState(run->RunnerStart ? Flight_States::flight : Flight_States::takeoff);
        run->SetGameState(GameManager::GameStates::Flight);
    }
}

// The order matters: rays come first because take-off and landing read them, a turn comes before
// the push so that the push goes the new way, and energy is settled last.
void FlightControlled::PhysicsStepUpdate() {
    using S = Flight_States;
    if (flightState == S::flightFinished) return;
    if (environmentRaycaster) {
        environmentRaycaster->CastRays();
        if (flightAnimations) {
            // The rays are handed on after the cast because the first cast is what creates and
            // names them; the pointers lead into the raycaster's own list, which later casts
            // update in place.
            flightAnimations->SetGroundRay(environmentRaycaster->groundRay);
            flightAnimations->SetLeftRay(environmentRaycaster->leftRay);
            flightAnimations->SetRightRay(environmentRaycaster->rightRay);
            flightAnimations->SetTopRay(environmentRaycaster->topRay);
        }
    }
    // A resting pip takes off in the step that reads the press (or finds the ground gone), so that
    // this step already pushes: taken off in the frame, the steps before it stood, more at a low rate.
    if ((flightState == S::wait || flightState == S::Landed) && !DisableControl) {
        const RayInformation* ground = environmentRaycaster ? environmentRaycaster->groundRay : nullptr;
        // A missing ray or one without a hit counts as open air, the same as ground more than 5
        // units away.
        bool offGround = !ground || !ground->hasHit || ground->collisionDistance > kTakeOffHeight;
        // Contact holds a resting pip even when the ray finds no ground. It also bridges the gap
        // between the two heights: a pip landed at 5.5 units is under the landing limit of 6 but
        // over the take-off limit of 5, and would fly off at once without the WallHit test.
        if (IsTouched() || (!WallHit && offGround)) SetFlightState(S::flight);
    }
    if (flightAnimations) flightAnimations->direction = characterDirection;
    if (characterSpecial && characterSpecial->IsOn()) characterSpecial->UpdateSpecial();
    if (flightState == S::flight) {
        // Flames and the energy flag for the wall poses need both a press and energy; a press on
        // an empty tank gets the empty-jetpack effect instead.
        bool thrust = IsTouched() && currentEnergy > 0;
        SetJetpack(thrust);
        if (flightAnimations) flightAnimations->hasEnergy = thrust;
        if (localCharacterFX) {
            if (IsTouched() && currentEnergy <= 0)
                localCharacterFX->EnableEmptyJetpack();
            else
                localCharacterFX->DisableEmptyJetpack();
        }
    }
    // A press on the other side turns the pip here, before this step pushes, as the press is read
    // here too: turned only in the frame, the steps before it pushed the old way, more at a low rate.
    if (!DisableControl && IsTouched() && currentEnergy > 0) CheckCharacterDirection();
    // freeFlight leaves DisableControl as it was, so a press can spend energy there too, although
    // the flames above are handled in flight alone.
    const bool thrust = !DisableControl && IsTouched() && currentEnergy > 0;
    // A resting pip gets no force and no trajectory; one that took off earlier in this step has
    // already left those states and is pushed now.
    if (flightState != S::wait && flightState != S::Landed) {
        if (force) force->AddForce();
        if (plotter) plotter->UsePlot();
    }
    // Energy is spent by the steps that push, as the force reads it there: spent by frames, a frame's
    // steps all pushed on what was left at its start, and it ran out at a different step at each rate.
    if (thrust) {
        // Pushing while the force reports sliding costs nothing.
        if (!force || !force->ISSLIDING) UseEnergy();
    } else if (!IsTouched()) {
        // A press held on an empty tank reaches neither branch, so energy comes back once the
        // finger is lifted.
        RechargeEnergy();
    }
}

// ---- contacts ---------------------------------------------------------------------------------------

void FlightControlled::OnContactBegin(const Contact2D& contact) {
    // Outside flight, or while invincible, the first touch has no effect here; OnContactStay still
    // marks the wall as the contact lasts.
    if (isInvincible || flightState != Flight_States::flight) return;
    Collider2D* other = contact.other;
    if (!IsCrashed && other) {
        if (other->HasTag("Obstacle")) {
            // The result is written before Crash moves the run to Crashed. Returning afterwards
            // skips HardHit, so this contact does not knock out an item as well.
            RecordObstacleCrash();
            Shake("LargeExplosion");
            Crash(*other);
            CollisionCrash(contact.relativeVelocity);
            return;
        }
        if (other->HasTag("Gameplay_Bounceable")) {
            // Leaves before HardHit, so even a fast hit on a bouncer costs no item.
            Shake("SmallExplosion");
            return;
        }
        if (other->HasTag("Collectable")) {
            // As a trigger it no longer blocks the pip, which can move through it from then on.
            other->SetTrigger(true);
            return;
        }
    }
    HardHit(contact);
    WallHit = true;
}

// Without level data nothing is recorded; without a quest controller the scores keep their earlier
// values while the cause and duration are still written.
void FlightControlled::RecordObstacleCrash() {
    if (!SaveLoad::data_level) return;
    SaveLoad::data_level->deathType = DeathType::DeathEnv;
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
        SaveLoad::data_level->StarScore = quests->GetStarScore();
        SaveLoad::data_level->Score = quests->GetQuestScore();
    }
    if (GameManager* run = GameManager::gameManager.Get())
        SaveLoad::data_level->QuestDuration = run->activeFlightData.Duration;
}

void FlightControlled::HardHit(const Contact2D& contact) {
    // Once until the pip has been out of contact for the cool-down; only in a level's run.
    FX_Manager* fx = FX_Manager::Current();
    if (!HaveCrashSpeed(contact.relativeVelocity) || _hitGround || !fx) return;
    if (ParticleSystem* burst = fx->FX_Hitwall.Get()) {
        // A contact can come without points, and then the pip's own position serves. The burst
        // keeps its own depth because contact points have just x and y.
        Vec2 at = contact.pointCount > 0 ? contact.points[0] : Vec2(Position());
        burst->Object().SetPosition(Vec3(at, burst->Object().Position().z));
        burst->Emit(kWallHitParticles);
    }
    // Set before the item is thrown and whether or not one is carried, so an empty-handed hit
    // starts the cool-down too.
    _hitGround = true;
    LoseItem(contact.relativeVelocity);
    Shake("SmallExplosion");
}

void FlightControlled::OnContactStay(const Contact2D&) {
    // Repeated on every stay because OnContactEnd clears the flag for any collider: a pip that
    // leaves a wall while standing on the floor is marked again by the floor.
    WallHit = true;
    if (!pipInput || !RB2d || !environmentRaycaster) return;
    const RayInformation* ground = environmentRaycaster->groundRay;
    Vec2 v = RB2d->Velocity();
    // Landing needs all of these together: finger off for more than 0.25 s, slow, and ground close
    // below. At 4 units/s the square is 16 and passes; at 5 it is 25 and does not. The test
    // against Landed keeps the sound and the stop from repeating in every step of contact.
    if (pipInput->Input_NoPressTime() > kLandingRestTime && flightState != Flight_States::Landed &&
        glm::dot(v, v) < kLandingSpeedSq && ground && ground->hasHit &&
        ground->collisionDistance < kLandingHeight)
        SetFlightState(Flight_States::Landed);
}

void FlightControlled::OnContactEnd(const Contact2D&) {
    if (!RB2d) return;
    Vec2 v = RB2d->Velocity();
    // A slow separation keeps the mark: at 2 units/s the square is 4 and WallHit stays, at 3 it is
    // 9 and clears. A pip that barely lifts off therefore still counts as resting on something,
    // and the hard-hit timer stays paused.
    if (glm::dot(v, v) > kLeaveContactSpeedSq) WallHit = false;
}

void FlightControlled::OnOverlapBegin(Collider2D& other) {
    if (IsCrashed || !other.isTrigger || !other.HasTag("Obstacle") || flightState != Flight_States::flight)
        return;
    // Despite its name the vector points from the pip to the obstacle, and CollisionCrash reverses
    // it. An obstacle 3 right and 4 up gives (60, 80) and an impulse of (-3000, -4000), away from
    // it. Equal positions give no direction, so the throw is zero instead of a division by zero.
    Vec2 away = Vec2(other.Position()) - Vec2(Position());
    Vec2 d = glm::dot(away, away) > 0 ? glm::normalize(away) * kTriggerThrow : Vec2(0);
    Crash(other);
    CollisionCrash(d);
}

// Must come before CollisionCrash: the state change stops the body, which would wipe out a recoil
// applied earlier. IsCrashed is set ahead of the state changes, so further obstacle tests already
// see the crash.
void FlightControlled::Crash(Collider2D&) {
    PlaySound(SFXenums::G_Impact_Flesh);
    IsCrashed = true;
    Time::timeScale = 1;
    SetFlightState(Flight_States::DisabledNotKinematic);
    // Its entry opens the crash screen a second later.
    if (GameManager* run = GameManager::gameManager.Get())
        run->SetGameState(GameManager::GameStates::Crashed);
    // The smoke burns until ContinueFlight or a state such as locked or flightEnded puts it out.
    SetDarkSmoke(true);
}

void FlightControlled::CollisionCrash(Vec2 velocity) {
    if (CameraRig2D* rig = CameraRig2D::Instance())
        rig->ShakeOnce(0.5f, velocity, 10, 0.1f, -1, 0, 0.1f, false);
    // Just the look of the bubble; isInvincible is not set. It pops up within 0.1 s and is sent
    // back after 0.25 s by a call that names the method as text, so a rename has to change that
    // text too.
    SetInvincibleBubble();
    CallLater("DisableInvincibleBubble", 0.25f);
    if (!RB2d) return;
    // With the speed cleared first, the recoil depends on the hit alone. A hit velocity of (0,
    // -10) gives an impulse of (0, 500); the speed that results depends on the body's mass.
    RB2d->SetVelocity(Vec2(0));
    RB2d->AddForce(-velocity * kRecoil, ForceMode2D::Impulse);
}

void FlightControlled::LoseItem(Vec2 velocity) {
    if (ProtectedPickups) return;
    // The item leaves the backpack here, so from now on it no longer counts as carried. An empty
    // backpack just gives the hit sound.
    Ref<Pip_QuestItem> item = pickupBackpack ? pickupBackpack->RemoveCollectableWithItem() : nullptr;
    if (!item) {
        PlaySound(SFXenums::HitObstacles);
        return;
    }
    // It flies off with the hit and can be taken again a moment later.
    SceneObject& dropped = item->Object();
    // Moved before it is switched on, so that it does not show up for a moment where it lay
    // before.
    dropped.SetPosition(Position());
    dropped.SetActive(true);
    // Called directly: a message would carry the velocity as text, which does not read back as a vector.
    if (auto* pickup = dynamic_cast<Pickup_QuestItem*>(item.Get()))
        pickup->ReturnItemToLevel(velocity, kItemReturnDelay);
}

// Clears IsCrashed so that obstacles count again, and leaves the pip resting in wait, where the
// next press takes off.
void FlightControlled::ContinueFlight() {
    IsCrashed = false;
    Time::timeScale = 1;
    SetFlightState(Flight_States::wait);
    SetDarkSmoke(false);
}

// ---- invincibility ----------------------------------------------------------------------------------

void FlightControlled::SetInvincible(bool on) {
    if (on) {
        // A second call while invincible sets the full time again rather than adding to what is
        // left.
        invincibleTimer = kInvincibleTime;
        SetInvincibleBubble();
        isInvincible = true;
    } else {
        DisableInvincibleBubble();
        SetDestructable();
    }
}

void FlightControlled::SetInDestructable() { isInvincible = true; }

void FlightControlled::SetDestructable() {
    isInvincible = false;
    if (InvincibleBubble) {
        // A growing or shrinking tween still running would write its own scale over the zero, so
        // it is killed first.
        Tweens::Kill(*InvincibleBubble);
        InvincibleBubble->SetLocalScale(Vec3(0));
    }
}

void FlightControlled::SetInvincibleBubble() {
    if (InvincibleBubble) Tween(*InvincibleBubble).Scale(kBubbleScale, 0.1f).Ease(Ease::OutBounce);
}

void FlightControlled::DisableInvincibleBubble() {
    if (InvincibleBubble) Tween(*InvincibleBubble).Scale(0.0f, 0.1f).Ease(Ease::OutBounce);
}

void FlightControlled::CheckInvincible() {
    if (!isInvincible) return;
    invincibleTimer -= Time::deltaTime;
    // The bubble starts to shrink with less than 0.75 s left, but protection lasts until the timer
    // reaches 0: at 0.5 s the bubble is already going while hits are still ignored.
    if (invincibleTimer <= 0) SetDestructable();
    if (invincibleTimer < kBubbleShrinkTime) DisableInvincibleBubble();
}

void FlightControlled::DoBounce(Vec2 pushForce, float multiplyer) {
    // The push is scaled before it is handed over, so a multiplier of 0 gives no push and a
    // negative one reverses it; without a force model the bounce is dropped.
    if (force) force->BounceForce(pushForce * multiplyer);
}
