/*
 * Widens a collider for a limited time and shows its reach with a ring. StartMagnet and
 * StartCustomMagnetTimer switch the magnet on and start the Timer routine, which counts game time
 * and ends in DisableMagnet. While the magnet is on, both only set the count back to zero, so one
 * timer serves them. EnableMagnet called by itself starts no timer, and the magnet then stays on
 * until DisableMagnet.
 */
#include "flight/moves/PowerupMagnet.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr float kRingTime = 0.5f;  // seconds for the ring to grow or shrink
}

void PowerupMagnet::Describe(Type<PowerupMagnet>& type) {
    type.FIELD(coll).FIELD(baseRadius).FIELD(ActiveRadius).FIELD(magnetTimer).FIELD(MagnetDuration);
    type.FIELD(MagnetOn).FIELD(RadiusIcon).FIELD(radiusIconSize).FIELD(baseDuration);
    type.ACTION(StartCustomMagnetTimer).ACTION(DisableMagnet).ACTION(EnableMagnet).ACTION(StartMagnet);
    type.ACTION(DisableGraphic);
}

void PowerupMagnet::OnStart() {
    coll = GetComponent<CircleCollider2D>();
    if (coll) baseRadius = coll->radius;
    if (RadiusIcon) radiusIconSize = RadiusIcon->LocalScale().x;
    // The authored radius, scale and duration must be noted before DisableMagnet, which writes the
    // radius and duration back.
    baseDuration = MagnetDuration;
    DisableMagnet();
}

void PowerupMagnet::EnableMagnet() {
    MagnetOn = true;
    if (coll) coll->SetRadius(ActiveRadius);
    if (!RadiusIcon) return;
    RadiusIcon->SetActive(true);
    Tween(*RadiusIcon).Scale(radiusIconSize * ActiveRadius, kRingTime);
}

void PowerupMagnet::DisableMagnet() {
    StopRoutine(_timer);
    MagnetOn = false;
    if (coll) coll->SetRadius(baseRadius);
    magnetTimer = 0;
    // Waits out the shrinking, so the ring is not hidden halfway.
    CallLater("DisableGraphic", kRingTime);
    if (RadiusIcon) {
        Tweens::Kill(*RadiusIcon);
        Tween(*RadiusIcon).Scale(0.0f, kRingTime);
    }
    // Undoes a custom length, so the next StartMagnet runs for the authored time.
    MagnetDuration = baseDuration;
}

void PowerupMagnet::DisableGraphic() {
    // The delayed call may arrive after the magnet was switched on again; the ring must then stay.
    if (MagnetOn || !RadiusIcon) return;
    RadiusIcon->SetLocalScale(Vec3(baseRadius * ActiveRadius));
    RadiusIcon->SetActive(false);
}

void PowerupMagnet::StartMagnet() {
    // While a custom timer runs, this restarts that custom length, not the authored one.
    magnetTimer = 0;
    if (MagnetOn) return;
    EnableMagnet();
    Restart(_timer, Timer());
}

void PowerupMagnet::StartCustomMagnetTimer(float _duration) {
    if (MagnetOn) {
        // The running timer carries on with the new length; the authored length stays remembered.
        MagnetDuration = _duration;
        // With 3 s already run, a call with 10 gives 10 more seconds from now.
        magnetTimer = 0;
        return;
    }
    baseDuration = MagnetDuration;
    MagnetDuration = _duration;
    magnetTimer = 0;
    EnableMagnet();
    Restart(_timer, Timer());
}

ResumableRoutine PowerupMagnet::Timer() {
    while (magnetTimer < MagnetDuration) {
        magnetTimer += Time::deltaTime;
        co_await NextFrame();
    }
    // Cleared first, so that DisableMagnet does not stop the very routine that is calling it.
    _timer = {};
    DisableMagnet();
}
