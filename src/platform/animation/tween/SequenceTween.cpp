/*
 * Plays a timeline of parts, each a child tween or a call, kept sorted by start time. Placing
 * parts grows the end, and Prepare settles the final duration. Render turns a loop number and
 * local time into an eased timeline position, rewinds when a new loop restarts, and passes the
 * position to MoveTo. MoveTo sets each child's own time and raises the calls passed since the
 * position last shown.
 */
#include "platform/animation/tween/SequenceTween.h"

#include <algorithm>

#include "platform/Log.h"

SequenceTween::SequenceTween(TweenSystem& system) : TweenNode(system) {
    ease = Ease::Linear;  // a timeline plays evenly unless told otherwise
}

void SequenceTween::Place(double time, TweenNode& tween) {
    time = std::max(time, 0.0);
    // upper_bound lands behind parts with an equal time, which keeps them in the order they were
    // added.
    auto at = std::upper_bound(_parts.begin(), _parts.end(), time,
                               [](double t, const Part& part) { return t < part.time; });
    _parts.insert(at, Part{time, &tween, nullptr});
    _lastStart = time;
    // The end only grows. With an end of 1.0, a tween lasting 0.3 placed at 0.5 leaves it alone,
    // while one at 0.9 moves it to 1.2.
    _end = std::max(_end, time + tween.Total());
    duration = static_cast<float>(_end);
}

void SequenceTween::PlaceCall(double time, TweenCallback call) {
    time = std::max(time, 0.0);
    auto at = std::upper_bound(_parts.begin(), _parts.end(), time,
                               [](double t, const Part& part) { return t < part.time; });
    _parts.insert(at, Part{time, nullptr, std::move(call)});
    _end = std::max(_end, time);
    duration = static_cast<float>(_end);
}

// Nested sequences answer for their own parts, so a target is found at any depth.
bool SequenceTween::Drives(uint64_t key) const {
    return std::any_of(_parts.begin(), _parts.end(),
                       [key](const Part& part) { return part.tween && part.tween->Drives(key); });
}

bool SequenceTween::Alive() const {
    // One lost target ends it all: its calls would otherwise reach into what is gone.
    return owner.IsAlive() && std::all_of(_parts.begin(), _parts.end(), [](const Part& part) {
               return !part.tween || part.tween->Alive();
           });
}

void SequenceTween::Prepare() {
    // Works on a copy of _end, so a second Prepare starts from the same placed end. It also picks
    // up pauses, which change _end but not duration.
    double end = _end;
    for (Part& part : _parts) {
        if (!part.tween) continue;
        part.tween->Prepare();
        if (part.tween->Endless()) {
            Log::Warning("an endless tween inside a sequence plays once");
            // Must be set before Total() is read below, so that the end counts a single run.
            part.tween->loops = 1;
        }
        end = std::max(end, part.time + part.tween->Total());
    }
    duration = static_cast<float>(end);
}

void SequenceTween::ForEachChild(const std::function<void(TweenNode&)>& visit) {
    for (Part& part : _parts)
        if (part.tween) visit(*part.tween);
}

void SequenceTween::Render(int64_t loop, double local) {
    // A timeline without length counts as finished at once; x is then 0, and calls placed at 0 are
    // still raised.
    const double u = duration > 0 ? local / duration : 1.0;
    const bool back = loopKind == Loop::Yoyo && (loop & 1) != 0;
    const double q = back ? 1 - u : u;
    const bool even = !easeCurve && ease == Ease::Linear;
    // For a 2 s yoyo on loop 1, local 0.5 gives u = 0.25, q = 0.75 and x = 1.5. The linear case
    // skips Eased and with it the rounding to float.
    const double x = (even ? q : static_cast<double>(Eased(static_cast<float>(q)))) * duration;
    if (loop != _shownLoop) {
        // A restart jumps back: every part shows its start again, without raising anything.
        if (_shownLoop >= 0 && loopKind != Loop::Yoyo) Rewind();
        _shownLoop = loop;
    }
    MoveTo(x);
}

void SequenceTween::Rewind() {
    const uint32_t version = Version();
    // Goes from last to first so that, where parts share a value, the start of the earliest is
    // written last and stays.
    for (size_t i = _parts.size(); i-- > 0;) {
        TweenNode* tween = _parts[i].tween;
        if (!tween || !tween->Begun() || tween->Position() == 0) continue;
        tween->SetTime(0);
        // Setting a child's time can run code that kills or changes this node, so the walk over
        // _parts stops there.
        if (Version() != version || Killed()) return;
    }
    _shown = 0;
    _freshPass = true;
}

void SequenceTween::MoveTo(double x) {
    const uint32_t version = Version();
    const double from = _shown;
    const bool fresh = _freshPass;
    // Stored before any part is visited, so an early return still leaves the new position behind;
    // the visits use the copies in from and fresh.
    _shown = x;
    _freshPass = false;
    // Forwards the parts go in timeline order, backwards in reverse, so that where two parts drive
    // one value the one that comes later on the timeline wins.
    auto visit = [&](Part& part, bool forward) {
        if (part.tween) {
            TweenNode& tween = *part.tween;
            if (x < part.time && !tween.Begun()) return true;  // not reached: no start value yet
            // For a part at 1 s lasting 0.5 s, x = 1.2 gives 0.2, x = 3 gives 0.5 and going back
            // to x = 0.4 gives 0. A part jumped over in one long step therefore still lands on its
            // end.
            const double at = std::clamp(x - part.time, 0.0, tween.Total());
            if (tween.Begun() && at == tween.Position()) return true;
            tween.SetTime(at);
        } else {
            // Forwards the window leaves out from and includes x, backwards likewise, so a call
            // sitting at a yoyo's turning point is raised once and not again on the way back.
            // Moving from 0.4 to 0.6 raises a call at 0.6 but not one at 0.4.
            const bool passed = forward ? (fresh ? part.time >= from : part.time > from) && part.time <= x
                                        : part.time >= x && part.time < from;
            if (passed && !Raise(part.call, version)) return false;
        }
        return Version() == version && !Killed();
    };
    if (x >= from) {
        for (size_t i = 0; i < _parts.size(); ++i)
            if (!visit(_parts[i], true)) return;
    } else {
        for (size_t i = _parts.size(); i-- > 0;)
            if (!visit(_parts[i], false)) return;
    }
}

std::string SequenceTween::Where() const {
    if (owner.key) return owner.Describe();
    // Without an owner, the earliest tween on the timeline names the sequence.
    for (const Part& part : _parts)
        if (part.tween) return part.tween->Where();
    return TweenNode::Where();
}
