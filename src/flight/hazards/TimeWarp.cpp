#include "flight/hazards/TimeWarp.h"

#include "platform/Collider2D.h"
#include "platform/Time.h"

void TimeWarp::Describe(Type<TimeWarp>& type) {
    type.FIELD(duration).FIELD(startAmount).FIELD(timeNormal).FIELD(timeTarget).FIELD(timeCurrent);
    type.FIELD(isActive);
    type.ACTION(TimeReset);
}

bool TimeWarp::HeldByOthers() const {
    // A small margin: the climb writes the scale it reads back, so only a real change counts.
    return Time::timeScale < timeCurrent - 1e-4f;
}

void TimeWarp::StopAll() {
    // The climb is the zone's only routine.
    StopRoutine(_climb);
    _climb = {};
}

void TimeWarp::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player") || isActive) return;
    // A paused or frozen game is not ours to slow down, nor, later, to speed up.
    if (Time::timeScale < startAmount && Time::timeScale < timeNormal) return;
    StopAll();
    Time::timeScale = timeNormal;
    isActive = false;
    timeTarget = timeNormal;
    Time::timeScale = startAmount;
    timeCurrent = startAmount;
    isActive = true;
    _climb = StartRoutine(TimeWarpCounter());
    CallLater("TimeReset", duration);
}

void TimeWarp::TimeReset() {
    // Only the zone's own climb stops: the pending call of an earlier entry may still end a new
    // slow-down early, as it always has, but it never lifts a pause.
    StopAll();
    if (isActive && !HeldByOthers()) Time::timeScale = timeNormal;
    isActive = false;
}

ResumableRoutine TimeWarp::TimeWarpCounter() {
    while (true) {
        if (HeldByOthers()) {
            // Held by a pause: wait for it to end without touching the scale.
            co_await NextFrame();
            continue;
        }
        if (timeCurrent > timeTarget || Time::timeScale > timeTarget) {
            // Past the target: the climb's own overshoot, or a scale someone else raised; either way
            // setting normal lowers it or leaves it.
            isActive = false;
            Time::timeScale = timeNormal;
            co_return;
        }
        Time::timeScale += Time::deltaTime;
        timeCurrent = Time::timeScale;
        co_await NextFrame();
    }
}
