/*
 * Starts the launch when the player enters and spreads the rest over routines: one waits out the
 * timeline and calls DisablePS, one freezes the rubble after its own delay, and one watches for
 * the hit. They share the pip, whose control is taken at the hit and given back by DisablePS.
 * ResetTrigger stops every routine and clears _isLaunched, without which the zone does not fire
 * again.
 */
#include "flight/sequences/RocketLaunchTrigger.h"

#include "core/game/Globals.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/PipTouch.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Timeline.h"
#include "platform/TweenAnimation.h"

using FS = FlightControlled::Flight_States;

void RocketLaunchTrigger::Describe(Type<RocketLaunchTrigger>& type) {
    type.FIELD(ps)
        .FIELD(_isLaunched)
        .FIELD(director)
        .FIELD(_PlayerTarget)
        .FIELD(_Eddy)
        .FIELD(_FallingObjects);
    type.FIELD(shakeModule).FIELD(TimeBeforeObjectsFallDisable).FIELD(ObjectToEnable);
    type.ACTION(ResetTrigger).ACTION(StartRubbleAvalanche).ACTION(DisableFallingObjects).ACTION(DisablePS);
}

void RocketLaunchTrigger::OnCreate() {
    if (ObjectToEnable) ObjectToEnable->SetActive(false);
    // Emptied first, so that entries bound in the scene are not kept beside the gathered ones.
    ps.clear();
    for (ParticleSystem* p : Object().GetComponentsInChildren<ParticleSystem>(true)) ps.emplace_back(p);
}

void RocketLaunchTrigger::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &RocketLaunchTrigger::ResetTrigger);
}

ResumableRoutine RocketLaunchTrigger::CallAfter(float seconds, void (RocketLaunchTrigger::*step)()) {
    // The launch's later steps run as routines, so that a re-arm can cancel every one still to come.
    co_await Seconds(seconds);
    (this->*step)();
}

void RocketLaunchTrigger::OnOverlapBegin(Collider2D& other) {
    // A further overlap during or after the launch is ignored until ResetTrigger clears the flag.
    if (_isLaunched || !other.HasTag("Player")) return;
    if (VirtualCameraController* cams = VirtualCameraController::Instance())
        cams->FixVirtualCameraBindings(director.Get());
    if (director) director->Play();
    _isLaunched = true;
    // From the launch on, a restart re-arms it, so that nothing of this launch reaches the new run.
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // Removed before it is added, so repeated launches leave a single subscription.
        globals->OnResetEvent.Remove(this, &RocketLaunchTrigger::ResetTrigger);
        globals->OnResetEvent.Add(this, &RocketLaunchTrigger::ResetTrigger);
    }
    // The timeline's length sets the end of the launch; without a director the delay is 0.
    StartRoutine(CallAfter(director ? director->Duration() : 0, &RocketLaunchTrigger::DisablePS));
    if (shakeModule) shakeModule->StartShake();
    if (_FallingObjects) StartRubbleAvalanche();
}

void RocketLaunchTrigger::StartRubbleAvalanche() {
    if (!_FallingObjects) return;
    _FallingObjects->SendMessage("EnableColliders", true);
    _FallingObjects->SendMessage("ActivateObjects", false, true);
    StartRoutine(CallAfter(TimeBeforeObjectsFallDisable, &RocketLaunchTrigger::DisableFallingObjects));
    // A new avalanche replaces the watcher of the one before, so two watchers never pull the pip
    // at once.
    Restart(_waitForHit, WaitForHit());
}

ResumableRoutine RocketLaunchTrigger::WaitForHit() {
    // Checked once a frame: leaving the flight state, for whatever reason, counts as the hit. If
    // there is no flown pip, the watch ends without a pull.
    while (FlightControlled* pip = Globals::FlownPip()) {
        if (pip->flightState != FS::flight) {
            pip->SetFlightState(FS::DisabledKeepVelocity);
            // Stays set until DisablePS clears it at the end of the launch, so the player cannot
            // steer against the pull.
            pip->DisableControl = true;
            if (_PlayerTarget)
                Tween(pip->Object()).Move(_PlayerTarget->Position(), kPullTime).Ease(Ease::OutBack);
            co_return;
        }
        co_await NextFrame();
    }
}

void RocketLaunchTrigger::DisableFallingObjects() {
    if (_FallingObjects) {
        _FallingObjects->SendMessage("ActivateObjects", true, true);
        _FallingObjects->SendMessage("EnableColliders", false);
    }
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) cams->StopShake();
    if (FlightControlled* pip = Globals::FlownPip(); pip && _PlayerTarget)
        Tween(pip->Object()).Move(_PlayerTarget->Position(), kLatePullTime).Ease(Ease::OutBack);
}

void RocketLaunchTrigger::DisablePS() {
    // The launch is over: a pip that goes on to land or crash is no longer the launch's to pull.
    StopRoutine(_waitForHit);
    if (FlightControlled* pip = Globals::FlownPip()) {
        pip->SetFlightState(FS::wait);
        pip->DisableControl = false;
    }
    if (ObjectToEnable) ObjectToEnable->SetActive(true);
    for (const Ref<ParticleSystem>& p : ps) {
        if (!p) continue;
        Tweens::Kill(p->Object(), true);
        p->Stop();
    }
}

void RocketLaunchTrigger::ResetTrigger() {
    // The pull of the last launch must not drag the pip about in the new run.
    if (_isLaunched)
        if (FlightControlled* pip = Globals::FlownPip()) Tweens::Kill(pip->Object());
    _isLaunched = false;
    if (_FallingObjects) _FallingObjects->SendMessage("ResetObjects");
    // Covers the delayed steps as well, whose handles are not kept.
    StopAllRoutines();
    if (director) {
        director->Stop();
        // Rewound so that the next launch plays from the beginning.
        director->SetTime(0);
    }
}
