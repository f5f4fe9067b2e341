/*
 * Switches Mel's part objects on and off and runs the timed ending as a coroutine. The deliver
 * operations keep no count: the active flags of the parts are the only record here of what has
 * arrived. `_hasStarted` guards the ending; MelEnding sets it, and the routine's end, a restart
 * and disabling clear it. While enabled, Mel listens to the global reset event, which leads to
 * Restarted.
 */
#include "quests/MelQuestItemDelivery.h"

#include "core/game/Globals.h"
#include "platform/SceneObject.h"
#include "quests/cinematics/AnimationHandler.h"
#include "ui/core/UI_Manager.h"
#include "ui/end/UI_EndgameCancelation.h"

namespace {
constexpr int kBurst = 50;  // smoke particles of the ending's burst
}

void MelQuestItemDelivery::Describe(Type<MelQuestItemDelivery>& type) {
    type.FIELD(eyeLeft).FIELD(eyeRight).FIELD(headAntanna).FIELD(upperArm).FIELD(lowerArm).FIELD(earLeft);
    type.FIELD(earRight)
        .FIELD(smoke)
        .FIELD(smokeExplosion)
        .FIELD(_Ani)
        .FIELD(_hasStarted)
        .FIELD(disableDelay);
    type.FIELD(countdownDelay).FIELD(idleAnimation);
    type.ACTION(DeliverEye).ACTION(DeliverEar).ACTION(DeliverArm).ACTION(DeliverAntanna).ACTION(MelEnding);
    type.ACTION(Restarted);
}

void MelQuestItemDelivery::OnCreate() {
    if (!_Ani) _Ani = Object().GetComponentInChildren<AnimationHandler>(true);
    HideParts();
    _hasStarted = false;
    if (ParticleSystem* s = smoke.Get()) s->Stop();
    if (ParticleSystem* s = smokeExplosion.Get()) s->Stop();
}

void MelQuestItemDelivery::OnEnabled() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // Removing first keeps a single subscription even if enabling happens twice in a row, so
        // one reset does not run Restarted twice.
        globals->OnResetEvent.Remove(this, &MelQuestItemDelivery::Restarted);
        globals->OnResetEvent.Add(this, &MelQuestItemDelivery::Restarted);
    }
}

void MelQuestItemDelivery::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &MelQuestItemDelivery::Restarted);
    // Switching Mel off ends the ending's routine; it must be able to run again.
    _hasStarted = false;
}

void MelQuestItemDelivery::Restarted() {
    // Left waiting, the routine would go on to play the slump and open the end countdown in the
    // new run.
    StopRoutine(_ending);
    _hasStarted = false;
    HideParts();
    if (ParticleSystem* s = smoke.Get()) s->Stop();
    if (AnimationHandler* animation = _Ani.Get()) animation->PlayAnimation(idleAnimation, true, 0);
}

void MelQuestItemDelivery::Show(const Ref<SceneObject>& part, bool on) {
    if (SceneObject* object = part.Get()) object->SetActive(on);
}

void MelQuestItemDelivery::HideParts() {
    for (const Ref<SceneObject>* part :
         {&eyeLeft, &eyeRight, &headAntanna, &upperArm, &lowerArm, &earLeft, &earRight})
        Show(*part, false);
}

void MelQuestItemDelivery::FillPair(const Ref<SceneObject>& left, const Ref<SceneObject>& right) {
    const SceneObject* first = left.Get();
    // With no left part set, `left` is chosen and Show does nothing, so the right one stays
    // hidden. A third delivery shows the right part again, which changes nothing.
    Show(first && first->ActiveSelf() ? right : left, true);
}

void MelQuestItemDelivery::DeliverEye() { FillPair(eyeLeft, eyeRight); }
void MelQuestItemDelivery::DeliverEar() { FillPair(earLeft, earRight); }

void MelQuestItemDelivery::DeliverArm() {
    Show(upperArm, true);
    Show(lowerArm, true);
}

void MelQuestItemDelivery::DeliverAntanna() { Show(headAntanna, true); }

void MelQuestItemDelivery::MelEnding() {
    // Without this a second call would start a second routine and overwrite `_ending`, and
    // Restarted could then stop only the later one.
    if (_hasStarted) return;
    _hasStarted = true;
    _ending = StartRoutine(Ending());
}

// With the default delays the slump comes 1 second after the burst and the countdown opens at 1 +
// 3 = 4 seconds.
ResumableRoutine MelQuestItemDelivery::Ending() {
    if (ParticleSystem* burst = smokeExplosion.Get()) burst->Emit(kBurst);
    if (ParticleSystem* s = smoke.Get()) s->Play();
    HideParts();
    co_await Seconds(disableDelay);
    if (AnimationHandler* animation = _Ani.Get()) animation->PlayAnimation("Disabled", true, 0);
    co_await Seconds(countdownDelay);
    // Without a UI manager or a countdown panel the ending still runs to its last line and clears
    // the flag.
    if (UI_Manager* ui = UI_Manager::Instance())
        if (UI_EndgameCancelation* countdown = ui->ui_endgamecancelation.Get()) {
            countdown->Object().SetActive(true);
            countdown->PerformEndGameCountdown(true);
        }
    _hasStarted = false;
}
