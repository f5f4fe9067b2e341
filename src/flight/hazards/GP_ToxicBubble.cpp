/*
 * Runs the toxic bubble's cycle as a state machine whose steps are chained by tween completions,
 * named delayed calls and player overlaps. SwitchState sets up each state's visuals and lethal
 * core, and ResetBubbles restores the pose captured at creation. Delayed calls can arrive after
 * the bubble has been switched elsewhere, so those that change it check for Exploded first. The
 * sprite's tweens carry the steps from Enable to Waiting and from Triggered to Exploded, so the
 * cycle advances by itself only with a sprite.
 */
#include "flight/hazards/GP_ToxicBubble.h"

#include "core/audio/SFXAudioManager.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

void GP_ToxicBubble::Describe(Type<GP_ToxicBubble>& type) {
    type.FIELD(MoveAround).FIELD(MoveAroundX).FIELD(MoveAroundY).FIELD(DeathCenter).FIELD(TimeToReactivate);
    type.FIELD(ReactivationTime).FIELD(MoveXAmount).FIELD(MoveYAmount).FIELD(MoveDuration).FIELD(BloatScale);
    type.FIELD(TimeToBloat).FIELD(BloatEasing).FIELD(BloatFlashTimes).FIELD(ObjectToEnableOnTrigger);
    type.FIELD(ParticlesToTrigger).FIELD(ParticlesToExplode).FIELD(sp).FIELD(_currentState);
    type.ACTION(SwitchState).ACTION(ResetBubbles).ACTION(DisableDanger).ACTION(DisableObject);
    type.ACTION(ReactiveBubble);
}

void GP_ToxicBubble::OnCreate() {
    if (DeathCenter) DeathCenter->SetActive(false);
    if (ParticlesToTrigger) ParticlesToTrigger->emissionEnabled = false;
    if (!sp) sp = Object().GetComponentInChildren<SpriteRenderer>(true);
    if (ObjectToEnableOnTrigger) ObjectToEnableOnTrigger->SetActive(false);
    // The start scale and position are captured once, here; later scaling, drifting and resetting
    // all measure from them, so repeated cycles do not add up.
    if (sp) startScale = sp->Object().LocalScale();
    startPosition = Position();
}

float GP_ToxicBubble::BurstDuration() const { return ParticlesToExplode ? ParticlesToExplode->duration : 1; }

void GP_ToxicBubble::SwitchState(States _newState) {
    // Because the initial state is Exploded, a bubble nobody has switched yet also ignores bumps,
    // which ask for that same state.
    if (_newState != States::Enable && _newState == _currentState) return;
    // The old state's sprite tweens end first; otherwise the breathing loop of Waiting would keep
    // pulling at the scale the new state animates.
    if (sp) {
        Tweens::Kill(*sp);
        Tweens::Kill(sp->Object());
    }
    switch (_newState) {
        case States::Enable:
            ResetBubbles();
            if (sp) {
                Tween(sp->Object())
                    .Scale(startScale.x, ReactivationTime)
                    .Ease(Ease::OutBounce)
                    .OnComplete([this] { SwitchState(States::Waiting); });
                Tween(*sp).Fade(1, ReactivationTime);
            }
            // The core stays off during regrowth, so the bubble is harmless until Waiting switches
            // it on.
            if (DeathCenter) DeathCenter->SetActive(false);
            break;
        case States::Waiting:
            if (DeathCenter) DeathCenter->SetActive(true);
            if (sp) {
                // Breathes between the start scale and 1.2 times it, for example 2 and 2.4. The
                // random duration keeps bubbles enabled together from pulsing in step.
                Tween(sp->Object())
                    .Scale(startScale.x * 1.2f, Random::Range(0.75f, 1.5f))
                    .Ease(Ease::InOutCubic)
                    .Loop(Loop::Yoyo);
                Tween(*sp).Fade(0.75f, 0.15f);
            }
            if (MoveAround) {
                Tweens::Kill(Object());
                // Measured from the start position, not the current one. With the default flags
                // and amounts, a bubble at (5, 3) drifts to (6, 3) and back, 3 seconds each way.
                Vec3 to =
                    startPosition + Vec3(MoveAroundX ? MoveXAmount : 0, MoveAroundY ? MoveYAmount : 0, 0);
                Tween(Object()).Move(to, MoveDuration).Ease(Ease::InOutBack).Loop(Loop::Yoyo);
            }
            break;
        case States::Triggered:
            // Ends the drift, so the bubble swells where it was touched.
            Tweens::Kill(Object());
            if (sp) {
                Tween(sp->Object())
                    .Scale(startScale.x * BloatScale, TimeToBloat)
                    .Ease(BloatEasing)
                    .OnComplete([this] { SwitchState(States::Exploded); });
                // A count of zero or less becomes one, which keeps the division below valid. The
                // defaults give 15 half-cycles in 1 second, about 0.067 seconds each.
                int flashes = BloatFlashTimes > 0 ? BloatFlashTimes : 1;
                Tween(*sp).Fade(0.5f, TimeToBloat / float(flashes)).Loop(flashes, Loop::Yoyo);
            }
            Restart(_keepactive, KeepActive());
            if (SFXAudioManager* sfx = SFXAudioManager::Instance())
                sfx->Play_SFX(SFXenums::Breakable_soft, -1);
            break;
        case States::Exploded: {
            Tweens::Kill(Object());
            if (ObjectToEnableOnTrigger) ObjectToEnableOnTrigger->SetActive(true);
            // All burst timing scales with this duration. For 2 seconds, the sprite has faded and
            // the core goes off at 0.5, DisableObject runs at 2, and with the default
            // TimeToReactivate regrowth starts at 12.
            float d = BurstDuration();
            if (sp) Tween(*sp).Fade(0, d * 0.25f);
            if (ParticlesToExplode) ParticlesToExplode->Emit(100);
            CallLater("DisableDanger", d * 0.25f);
            CallLater("DisableObject", d);
            if (SFXAudioManager* sfx = SFXAudioManager::Instance())
                sfx->Play_SFX(SFXenums::Breakable_Glass, -1);
            break;
        }
        case States::Disable:
            if (DeathCenter) DeathCenter->SetActive(false);
            if (ObjectToEnableOnTrigger) ObjectToEnableOnTrigger->SetActive(false);
            if (sp) {
                Tween(*sp).Fade(0, 0.25f);
                Tween(sp->Object()).Scale(0, 0.25f).Ease(Ease::OutBounce);
            }
            break;
    }
    _currentState = _newState;
}

ResumableRoutine GP_ToxicBubble::KeepActive() {
    float t = 0;
    if (ParticlesToTrigger) ParticlesToTrigger->emissionEnabled = true;
    // Sums game time frame by frame; with TimeToBloat 1 the particle speed climbs to about 5
    // before emission stops.
    while (t < TimeToBloat) {
        t += Time::deltaTime;
        // The particles speed up as the bubble swells.
        if (ParticlesToTrigger) ParticlesToTrigger->simulationSpeed = t * 5;
        co_await NextFrame();
    }
    if (ParticlesToTrigger) ParticlesToTrigger->emissionEnabled = false;
    _keepactive = {};
}

void GP_ToxicBubble::DisableDanger() {
    // A late call must not touch a bubble that has moved on: switching the core off in Waiting
    // would leave it harmless.
    if (_currentState != States::Exploded) return;
    if (DeathCenter) DeathCenter->SetActive(false);
    if (ObjectToEnableOnTrigger) ObjectToEnableOnTrigger->SetActive(false);
}

void GP_ToxicBubble::DisableObject() {
    // The state is not checked here, since ReactiveBubble checks it once the delay is over.
    if (TimeToReactivate != 0) CallLater("ReactiveBubble", TimeToReactivate);
}

void GP_ToxicBubble::ReactiveBubble() {
    // A bubble switched meanwhile (the environment switched off, a new cycle) is left as it is.
    if (_currentState != States::Exploded) return;
    ResetBubbles();
    SwitchState(States::Enable);
}

void GP_ToxicBubble::ResetBubbles() {
    // A stopped routine does not reach its own last lines, so the handle and the particle emission
    // are cleared here instead. _currentState and the core are left to the caller.
    StopRoutine(_keepactive);
    _keepactive = {};
    if (ParticlesToTrigger) ParticlesToTrigger->emissionEnabled = false;
    Tweens::Kill(Object());
    if (sp) {
        Tweens::Kill(*sp);
        Tweens::Kill(sp->Object());
        sp->Object().SetLocalScale(startScale);
        sp->color = Colors::White;
    }
    SetPosition(startPosition);
}

void GP_ToxicBubble::OnOverlapBegin(Collider2D& other) {
    // Only Waiting reacts, so a player touching the bubble during regrowth, swell or burst does
    // not start another swell.
    if (_currentState == States::Waiting && other.HasTag("Player")) SwitchState(States::Triggered);
}

// Unlike the overlap above, contact with any collider counts; repeated contacts during a burst
// stop at SwitchState's equal-state check.
void GP_ToxicBubble::OnContactBegin(const Contact2D&) { SwitchState(States::Exploded); }
