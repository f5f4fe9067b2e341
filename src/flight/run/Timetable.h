#pragma once
// The waits of a timed sequence, counted from the sequence's start rather than from each wake-up. A
// wait ends in the first frame at or past its moment, so with frame lengths that do not divide the
// steps, waits chained one after another would each come a little late and add up; these do not.
//
//   Timetable plan;                  // now
//   co_await plan.After(2);          // 2 s after the start
//   co_await plan.After(1.5f);       // 3.5 s after the start, however long the frames
#include <functional>

#include "platform/ResumableRoutine.h"
#include "platform/Time.h"

class Timetable {
public:
    Timetable() : _at(Time::time) {}

    /// Waits until `seconds` of game time past the previous moment.
    RoutineAwaiter After(float seconds) {
        _at += seconds;
        return Seconds(static_cast<float>(_at - Time::time));
    }
    /// Moves the moment on without waiting, for a wait that something else has done.
    void Advance(float seconds) { _at += seconds; }
    /// Waits frame by frame while `held` is true, moving the moment on by the time held, so that the
    /// steps after it keep their spacing.
    ResumableRoutine HoldWhile(std::function<bool()> held) {
        const double from = Time::time;
        while (held()) co_await NextFrame();
        _at += Time::time - from;
    }

private:
    double _at;  // game time of the last moment reached
};
