/*
 * Plays the gate's locked look at creation and its shake and opening on request, all as tweens,
 * skipping parts that are not bound.
 */
#include "flight/sequences/GateTrigger.h"

#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr float kFade = 0.25f;  // seconds
constexpr float kRise = 2;      // seconds
}  // namespace

void GateTrigger::Describe(Type<GateTrigger>& type) {
    type.FIELD(GateObject).FIELD(YOffset).FIELD(isOpen).FIELD(Light).FIELD(LockIcon).FIELD(_setOpenPossible);
    type.ACTION(ShakeGate).ACTION(OpenGate);
}

void GateTrigger::OnCreate() {
    if (Light) Tween(Light).Fade(0, kFade);
    if (LockIcon) Tween(LockIcon).Fade(0.5f, kFade);
}

void GateTrigger::ShakeGate() {
    if (!GateObject) return;
    // Finished first, so that the hop starts and lands at the end of a rise rather than halfway
    // up.
    Tweens::Kill(*GateObject, true);
    Tween(GateObject).Jump(GateObject->Position(), 0.5f, 2, 0.25f);
}

void GateTrigger::OpenGate() {
    isOpen = true;
    if (LockIcon) Tween(LockIcon).Fade(0, kFade);
    if (Light) Tween(Light).Fade(1, kFade);
    if (!GateObject) return;
    // Must come before the position is read: with YOffset 10, a second call during a rise from 3
    // to 13 completes it, then aims at 23.
    Tweens::Kill(*GateObject, true);
    Tween(GateObject).MoveY(GateObject->Position().y + YOffset, kRise).Ease(Ease::InOutBounce);
}
