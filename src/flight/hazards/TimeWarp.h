#pragma once
// A slow-down zone: the pip entering it drops the time scale to startAmount, which then climbs back
// toward normal in proportion to itself (from 0.5 to 1 in about 0.7 s of real time), and is set back
// to normal after `duration` seconds of game time in any case.
//
// The zone only ever gives back a time scale it set itself: when something else holds the game slower
// than the zone left it (a pause, a frozen game), neither the climb nor the delayed reset raises it.
#include "platform/SceneComponent.h"

class TimeWarp : public SceneComponent {
public:
    static void Describe(Type<TimeWarp>& type);

    /// Ends a slow-down: the zone's routines stop, the time scale returns to normal unless the game is
    /// held slower than the zone left it, and the zone is idle again.
    void TimeReset();
    /// The climb, one step a frame; ends once the time scale has passed its target.
    ResumableRoutine TimeWarpCounter();

    float duration = 1;        // seconds of game time until the slow-down ends in any case
    float startAmount = 0.5f;  // time scale at entry
    float timeNormal = 1;
    float timeTarget = 1;
    float timeCurrent = 1;  // the time scale this zone set last
    bool isActive = false;

private:
    void OnOverlapBegin(Collider2D& other) override;
    /// True when the game runs slower than this zone left it: someone else holds the time scale.
    bool HeldByOthers() const;
    void StopAll();
    RoutineHandle _climb;
};
