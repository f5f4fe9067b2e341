// The endless behaviours of a listener (turning, shuttling, pulsing, releasing copies), which run from
// a perform until the next reverse.
#include <cmath>

#include "core/data/GameplayData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/hazards/DeactivateSelf.h"
#include "flight/pip/FlightControlled.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "scripting/groups/TriggerObjectListener.h"

namespace {
// Null without the globals or their gameplay data; the fading behaviour then keeps the materials
// its renderers have.
Material* SharedMaterial(Material* (GameplayData::*which)() const) {
    Globals* globals = Globals::GameGlobals.Get();
    return globals && globals->gameplayData ? (globals->gameplayData->*which)() : nullptr;
}

/// The run's pip, or null outside a run.
FlightControlled* RunPip() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->localCharacter() : nullptr;
}
}  // namespace

void TriggerObjectListener::InitBehaviour(MyListenerBehavior _behaviour) {
    switch (_behaviour) {
        case MyListenerBehavior::Rotating:
            // The rest pose of a turning or shuttling behaviour is that of the matching action, so
            // the pivot shift, the tween kills and the return to the creation pose are shared with
            // InitAction.
            InitAction(MyListenerAction::Rotate);
            break;
        case MyListenerBehavior::Moving:
            InitAction(MyListenerAction::Move);
            break;
        case MyListenerBehavior::Fading:
            for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                if (r) {
                    // Killed first, because a pulse left from the previous run would go on writing
                    // over the alpha set here.
                    Tweens::Kill(*r);
                    r->color.a = _FadeStart;
                }
            break;
        case MyListenerBehavior::Spawning:
            // A releasing routine of the run that ended must not go on into this one.
            StopRoutine(_spawning);
            CreateSpawnObjects();
            break;
    }
}

void TriggerObjectListener::PerformBehaviour(MyListenerBehavior _behaviour) {
    switch (_behaviour) {
        case MyListenerBehavior::Rotating:
            if (_BehaviourLoop == MyBehaviorLoop::Yoyo) {
                BodyAngle().To(-_Rotation, _Duration).Ease(_BehaviourEase).Loop(Loop::Yoyo);
            } else if (_BehaviourLoop == MyBehaviorLoop::Constant) {
                if (_rigidBody) Tweens::Kill(*_rigidBody);
                // Positive z turns counterclockwise. The incremental loop adds the turn again on
                // each round: from a start angle of 0, a clockwise listener goes to -360, then
                // -720, so it never jumps or swings back.
                float turn = _BehaviourDir == MyBehaviourDirection::CounterClockwise ? 360.0f : -360.0f;
                BodyAngle().To(turn, _Duration).Ease(_BehaviourEase).Loop(Loop::Incremental);
            } else {
                // The angle is worked out once for each perform. The object turns there a single
                // time and does not track the pip afterwards.
                SetFollowRotation();
                BodyAngle().To(-_Rotation, _Duration).Ease(_BehaviourEase);
            }
            break;
        case MyListenerBehavior::Moving:
            // The pip's place is read once, at the perform, and overwrites _Pivot, so the shuttle
            // keeps to that point while the pip flies on. Outside a run the _Pivot already held is
            // used.
            if (_BehaviourLoop == MyBehaviorLoop::Follow)
                if (FlightControlled* pip = RunPip()) _Pivot = pip->Position();
            // Constant jumps back to the start after each pass and travels the same way again.
            // Yoyo and Follow travel back and forth.
            Tween(Object())
                .Move(_Pivot, _Duration)
                .Ease(_BehaviourEase)
                .Loop(_BehaviourLoop == MyBehaviorLoop::Constant ? Loop::Restart : Loop::Yoyo);
            break;
        case MyListenerBehavior::Fading: {
            Material* additive = SharedMaterial(&GameplayData::SpriteAdditive);
            for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                if (r) {
                    // Completing a running reverse puts the alpha at _FadeEnd, so the pulse starts
                    // from the full rest value and not from somewhere halfway.
                    Tweens::Kill(*r, true);
                    Tween(*r).Fade(_FadeStart, _Duration).Ease(_BehaviourEase).Loop(_FadeLoop);
                    // The additive material is worn only while pulsing; ResetBehavior puts the
                    // unlit one back.
                    if (additive) r->material = additive;
                }
            break;
        }
        case MyListenerBehavior::Spawning:
            // Restarted, never added: a quick reverse and perform must not leave two releasing.
            Restart(_spawning, SpawnObjectsNow());
            break;
    }
}

void TriggerObjectListener::ResetBehavior() {
    Log::Info("Reset");
    switch (_ListenerBehaviour) {
        case MyListenerBehavior::Rotating:
            // The endless turn has to be killed before the way back starts, or both would write
            // the same angle.
            if (_rigidBody) Tweens::Kill(*_rigidBody);
            BodyAngle().To(_ResetLocalRotation.z, _Duration).Ease(_BehaviourEase);
            break;
        case MyListenerBehavior::Moving:
            Tweens::Kill(Object());
            // A Constant mover goes back in one jump, as it does at the end of each pass. The
            // others glide back from where they are within _Duration.
            if (_BehaviourLoop == MyBehaviorLoop::Constant)
                SetPosition(_ResetPosition);
            else
                Tween(Object()).Move(_ResetPosition, _Duration).Ease(_BehaviourEase);
            break;
        case MyListenerBehavior::Fading: {
            // A pass of its own, since the loop below uses each renderer untested: one dead
            // renderer leaves all of them as they are.
            for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                if (!r) return;
            Material* unlit = SharedMaterial(&GameplayData::SpriteUnlit);
            for (const Ref<SpriteRenderer>& r : _MyRenderersList) {
                if (unlit) r->material = unlit;
                Tweens::Kill(*r);
                Tween(*r).Fade(_FadeEnd, _Duration).Ease(_BehaviourEase);
            }
            break;
        }
        case MyListenerBehavior::Spawning:
            // No more copies are released from here on. Those already out are not cut off but stay
            // for three more seconds.
            StopRoutine(_spawning);
            ClearSpawnObjects(3);
            break;
    }
}

void TriggerObjectListener::FadeBehaviour(float _disStart, float, float _duration, bool _loop) {
    for (const Ref<SpriteRenderer>& r : _MyRenderersList)
        if (r) {
            // A running fade is completed first, so the new one starts from that fade's end alpha.
            Tweens::Kill(*r, true);
            TweenHandle fade = Tween(*r).Fade(_disStart, _duration).Ease(_BehaviourEase);
            if (_loop) fade.Loop(_FadeLoop);
        }
}

void TriggerObjectListener::SetFollowRotation() {
    FlightControlled* pip = RunPip();
    if (!pip) return;
    Vec3 d = pip->Position() - Position();
    _Rotation = std::atan2(d.y, d.x) * 57.29578f + 90;
}

// ---- the spawn pool --------------------------------------------------------------------------------

void TriggerObjectListener::SwitchCopyOff(SceneObject& copy) {
    copy.SetActive(false);
    copy.SetPosition(_Pivot);
    copy.SetEuler(Object().Euler());
}

void TriggerObjectListener::CreateSpawnObjects() {
    // The pool is made once and put back at every reset after that, so restarts never pile up copies.
    std::erase_if(SpawnObjects, [](const Ref<SceneObject>& copy) { return !copy; });
    // A negative maximum counts as 0 and empties the pool.
    int wanted = std::max(0, _MaxSpawnObjects);
    // Fits the pool to a changed maximum. With 10 wanted, a pool of 12 loses its last two and a
    // pool of 7 gains three clones, provided there is an object to copy.
    while (static_cast<int>(SpawnObjects.size()) > wanted) {
        SpawnObjects.back()->Destroy();
        SpawnObjects.pop_back();
    }
    if (_SpawnObject)
        while (static_cast<int>(SpawnObjects.size()) < wanted) {
            SceneObject* copy = _SpawnObject->Clone(nullptr);
            SwitchCopyOff(*copy);
            SpawnObjects.push_back(copy);
        }
    // Copies still out from the run before are called back here. No null check is needed, because
    // dead entries were removed at the top.
    for (const Ref<SceneObject>& copy : SpawnObjects) SwitchCopyOff(*copy);
    _SpawnObjectIndex = 0;
}

ResumableRoutine TriggerObjectListener::SpawnObjectsNow() {
    // Each step releases at most one copy and then waits _Interval. With 3 copies the first three
    // steps release 0, 1 and 2; the index then stands at 3, past the end, and the search below
    // sends it back to the first copy that is off.
    while (_IsActivated) {
        int size = static_cast<int>(SpawnObjects.size());
        if (_SpawnObjectIndex < size) {
            SceneObject* copy = SpawnObjects[_SpawnObjectIndex].Get();
            // A copy still out is passed over and never pulled back, so a step can go by without a
            // release.
            if (copy && !copy->ActiveSelf()) {
                copy->SetActive(true);
                // The copy waited at the _Pivot of the moment it was put away, which may have
                // changed since.
                copy->SetPosition(_Pivot);
                // The copy's own switch-off learns the area it leaves (the listener's first collider)
                // and where it waits when off.
                if (DeactivateSelf* off = copy->GetComponent<DeactivateSelf>())
                    off->SetData(Object().GetComponentInChildren<Collider2D>(true), _Pivot);
                // In Timed mode _Duration is the copy's lifetime. In OutsideCollider mode no timer
                // is sent, and the area given above is what its switch-off has to go by.
                if (_ResetSpawnObject == MyResetSpawnObjectMode::Timed)
                    copy->SendMessage("Start_DeactivateAfterTime", _Duration);
            }
            ++_SpawnObjectIndex;
        }
        // If every copy is out, the index stays past the end: the next steps release nothing but
        // search again, until one has switched off.
        if (_SpawnObjectIndex >= size) {
            for (int i = 0; i < size; ++i)
                if (SpawnObjects[i] && !SpawnObjects[i]->ActiveSelf()) {
                    _SpawnObjectIndex = i;
                    break;
                }
        }
        co_await Seconds(_Interval);
    }
}

void TriggerObjectListener::ClearSpawnObjects(float _time) {
    for (const Ref<SceneObject>& copy : SpawnObjects)
        if (copy && copy->ActiveSelf()) copy->SendMessage("Start_DeactivateAfterTime", _time);
    // The next perform starts at the first copy again. Copies still serving their last seconds are
    // passed over there because they are active.
    _SpawnObjectIndex = 0;
}
