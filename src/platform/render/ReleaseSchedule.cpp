/*
 * Keeps a short queue of scene changes and at most one pending cover, and hands each back through
 * Due once enough frames, and for changes seconds too, have passed.
 */
#include "platform/render/ReleaseSchedule.h"

#include <utility>

ReleaseSchedule::ReleaseSchedule(double seconds, uint64_t frames, uint64_t coverFrames)
    : _seconds(seconds), _frames(frames), _coverFrames(coverFrames) {
    _changes.reserve(kMostWaiting);
}

void ReleaseSchedule::Changed(uint64_t frame, double time) {
    if (_changes.size() >= kMostWaiting)
        _changes.back() = {frame, time};
    else
        _changes.push_back({frame, time});
}

void ReleaseSchedule::Covered(uint64_t frame) {
    // A second cover before the first is due keeps the earlier one: what was drawn under neither goes.
    if (!_coverFrom) _coverFrom = frame;
}

uint64_t ReleaseSchedule::Due(uint64_t frame, double time) {
    // Covered from frame 10 with 3 cover frames, this falls due at the end of frame 12. The
    // exchange clears it, so it is given once.
    if (_coverFrom && frame + 1 >= _coverFrom + _coverFrames) return std::exchange(_coverFrom, 0);
    if (_changes.empty()) return 0;
    const Change& first = _changes.front();
    // Both waits must be over; later changes stay queued behind the first.
    if (frame < first.frame + _frames || time < first.time + _seconds) return 0;
    uint64_t since = first.frame;
    _changes.erase(_changes.begin());
    return since;
}
