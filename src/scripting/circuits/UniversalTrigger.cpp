/*
 * Fires the parent circuit once when the flying pip touches the button, then keeps the button dark
 * until a recharge or a reset. OnStart caches the graphic, its scale and the circuit that the
 * other methods use. A touch leads to SetDisabledState, which may start RechargeTrigger, which
 * ends in SetEnabledState. IsTriggered is the shared state that blocks further touches meanwhile.
 */
#include "scripting/circuits/UniversalTrigger.h"

#include <algorithm>

#include "flight/pip/PipTouch.h"
#include "flight/run/PlaySfx.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "scripting/circuits/TriggerSystem.h"

void UniversalTrigger::Describe(Type<UniversalTrigger>& type) {
    type.FIELD(triggersystem).FIELD(IsTriggered).FIELD(childGraphic).FIELD(ResetAfterTime).FIELD(TimedReset);
    type.FIELD(ResetChildrenAfterReset).FIELD(IsTriggedByOtherTriggers).FIELD(RechargeGraphic);
    type.FIELD(startGraphicScale).FIELD(timeCounter);
    type.ACTION(Triggered).ACTION(ResetObject).ACTION(SetDisabledState).ACTION(SetEnabledState);
}

// ResetObject must come last: it writes startGraphicScale back to the graphic, so run earlier it
// would force the default scale of 1 on it. A childGraphic that is already set is kept.
void UniversalTrigger::OnStart() {
    if (!childGraphic) childGraphic = Object().GetComponentInChildren<SpriteRenderer>();
    if (childGraphic) startGraphicScale = childGraphic->Object().LocalScale();
    triggersystem = Object().GetComponentInParent<TriggerSystem>();
    ResetObject();
}

void UniversalTrigger::PulseButton() {
    if (!childGraphic) return;
    Tween(childGraphic->Object()).Scale(1.1f, 1).Ease(Ease::InOutBack).Loop(Loop::Yoyo);
}

void UniversalTrigger::ResetObject() {
    IsTriggered = false;
    if (childGraphic) {
        // The fade runs on the renderer and the pulse on its object, so each needs its own kill.
        // Restoring the scale keeps the new pulse from starting wherever the old one stopped.
        Tweens::Kill(*childGraphic);
        Tween(*childGraphic).Fade(1, 0.5f);
        Tweens::Kill(childGraphic->Object());
        childGraphic->Object().SetLocalScale(startGraphicScale);
        PulseButton();
    }
    if (RechargeGraphic) {
        RechargeGraphic->Object().SetActive(false);
        RechargeGraphic->SetMaterialFloat("_Cutoff", 0.005f);
    }
}

void UniversalTrigger::OnOverlapBegin(Collider2D& other) {
    if (IsTriggered || !PipTouch::FlyingPip(other)) return;
    if (TriggerSystem* circuit = triggersystem.Get()) circuit->Triggered();
    SetDisabledState();
}

void UniversalTrigger::SetDisabledState() {
    IsTriggered = true;
    PlaySfx(SFXenums::Switch_ButtonPress);
    if (childGraphic) {
        Tweens::Kill(*childGraphic);
        Tweens::Kill(childGraphic->Object());
    }
    if (ResetAfterTime) {
        if (childGraphic) Tween(*childGraphic).Fade(0, 0.001f);
        StartRoutine(RechargeTrigger());
    } else if (childGraphic) {
        Tween(*childGraphic).Fade(0, 0.01f);
    }
}

void UniversalTrigger::SetEnabledState() {
    IsTriggered = false;
    PlaySfx(SFXenums::Switch_Reactivate);
    if (!childGraphic) return;
    Tweens::Kill(*childGraphic);
    Tweens::Kill(childGraphic->Object());
    childGraphic->Object().SetLocalScale(startGraphicScale);
    Tween(*childGraphic).Fade(1, 0.5f);
    PulseButton();
}

void UniversalTrigger::Triggered() {
    if (!IsTriggedByOtherTriggers) return;
    if (IsTriggered)
        SetDisabledState();
    else
        SetEnabledState();
}

ResumableRoutine UniversalTrigger::RechargeTrigger() {
    timeCounter = 0;
    if (RechargeGraphic) {
        RechargeGraphic->Object().SetActive(true);
        RechargeGraphic->SetMaterialFloat("_Cutoff", 0.95f);
    }
    if (ResetAfterTime && childGraphic) {
        Tweens::Kill(*childGraphic, true);
        Tween(*childGraphic).Fade(0.75f, TimedReset).Ease(Ease::InOutBack);
    }
    while (timeCounter <= TimedReset) {
        timeCounter += Time::deltaTime;
        // With TimedReset 4 and timeCounter 1, fill is 0.25 and the cutoff 0.75. A TimedReset of 0
        // counts as full instead of dividing by zero, and the loop still runs one pass and waits a
        // frame.
        float fill = std::clamp(TimedReset > 0 ? timeCounter / TimedReset : 1.0f, 0.005f, 0.995f);
        if (ResetChildrenAfterReset && RechargeGraphic)
            RechargeGraphic->SetMaterialFloat("_Cutoff", 1 - fill);
        co_await NextFrame();
    }
    if (RechargeGraphic) RechargeGraphic->Object().SetActive(false);
    // The switch is lit first, so IsTriggered is already false when the circuit fires back.
    SetEnabledState();
    if (ResetChildrenAfterReset)
        if (TriggerSystem* circuit = triggersystem.Get()) circuit->Triggered();
}
