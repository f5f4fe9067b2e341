/*
 * Turns each frame's touches into gestures by remembering the fingers that are down between calls.
 * An update matches touches to known fingers by id, marks those that have gone, emits drags and
 * pinches, then the end of a drag or a tap, and removes lifted fingers last because the earlier
 * steps still read them. The movement, cancel and finger-count state spans a whole touch, from the
 * first finger down to the last one up. Pass in the touches of every frame, as a finger left out
 * counts as lost.
 */
#include "platform/services/GestureRecognizer.h"

#include <algorithm>

// Drops a touch in progress without a DragEnd, and empties the list that Update returned.
void GestureRecognizer::Reset() {
    _fingers.clear();
    _out.clear();
    _dragging = false;
    _dragFinger = -1;
    _moved = false;
    _noTap = false;
    _mostFingers = 0;
    _lastSpread = -1;
}

void GestureRecognizer::EndDrag(Vec2 at) {
    if (!_dragging) return;
    Gesture g;
    g.kind = GestureKind::DragEnd;
    g.fingerId = _dragFinger;
    g.screenPosition = at;
    _out.push_back(g);
    _dragging = false;
    _dragFinger = -1;
}

const std::vector<Gesture>& GestureRecognizer::Update(const std::vector<Touch>& touches, float realTime,
                                                      float screenHeight) {
    _out.clear();
    // At a slop of 0.02, a screen 1080 pixels high allows 21.6 pixels; the floor of 4 matters
    // below a height of 200.
    const float slopPixels = std::max(4.0f, slop * screenHeight);
    for (auto& f : _fingers) {
        f.seen = false;
        f.last = f.now;
    }

    size_t downCount = 0;
    int released = 0;
    Vec2 releasedAt{0};
    for (const Touch& t : touches) {
        auto it = std::find_if(_fingers.begin(), _fingers.end(),
                               [&](const Finger& f) { return f.id == t.fingerId; });
        const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (it == _fingers.end()) {
            // A touch first seen as cancelled is ignored, but one first seen as ended is added, so
            // a tap that fits within one frame still counts.
            if (ending && t.phase == TouchPhase::Canceled) continue;
            if (_fingers.empty()) {
                _moved = false;
                _noTap = false;
                _mostFingers = 0;
                _firstDown = realTime;
            }
            _fingers.push_back({t.fingerId, t.position, t.position, t.position, realTime, true});
            // Fetched again, as push_back may move the fingers and leave the old iterator
            // dangling.
            it = _fingers.end() - 1;
        }
        it->seen = true;
        it->now = t.position;
        // Stays set until a new touch begins, so wandering off and coming back is no tap.
        if (glm::distance(it->now, it->start) > slopPixels) _moved = true;
        if (t.phase == TouchPhase::Canceled) _noTap = true;
        if (ending) {
            ++released;
            releasedAt = t.position;
        }
    }
    // A finger the frame no longer reports is gone (focus lost, a touch the UI took).
    for (auto& f : _fingers)
        if (!f.seen) {
            ++released;
            releasedAt = f.now;
            _noTap = true;
        }
    // Fingers lifting in this frame are still counted, so one that passes the slop as it lifts
    // gives both DragStart and DragEnd.
    downCount = _fingers.size();
    _mostFingers = std::max(_mostFingers, static_cast<int>(downCount));

    // One finger: a drag once it has wandered past the slop.
    if (downCount == 1 && _mostFingers == 1) {
        // Once a second finger has been down, _mostFingers stays above 1, so the finger left over
        // from a pinch starts no drag until all are up.
        Finger& f = _fingers.front();
        if (!_dragging && _moved) {
            Gesture g;
            g.kind = GestureKind::DragStart;
            g.fingerId = f.id;
            g.screenPosition = f.now;
            g.startScreenPosition = f.start;
            _out.push_back(g);
            _dragging = true;
            _dragFinger = f.id;
        } else if (_dragging && f.now != f.last) {
            Gesture g;
            g.kind = GestureKind::Drag;
            g.fingerId = f.id;
            g.screenPosition = f.now;
            g.screenDelta = f.now - f.last;
            g.startScreenPosition = f.start;
            _out.push_back(g);
        }
    }
    // A second finger ends a drag; two fingers pinch.
    if (downCount >= 2) {
        EndDrag(_fingers.front().now);
        const float spread = glm::distance(_fingers[0].now, _fingers[1].now);
        // Below 0 means no earlier spread, so the first frame of two fingers only records it.
        // Going from 300 to 354 pixels at a height of 1080 gives a delta of 0.05.
        if (_lastSpread >= 0 && spread != _lastSpread) {
            Gesture g;
            g.kind = GestureKind::Pinch;
            g.fingerId = _fingers[0].id;
            g.touchCount = static_cast<int>(downCount);
            g.screenPosition = (_fingers[0].now + _fingers[1].now) * 0.5f;
            g.pinchDelta = (spread - _lastSpread) / std::max(1.0f, screenHeight);
            _out.push_back(g);
        }
        _lastSpread = spread;
    } else {
        _lastSpread = -1;
    }

    // Lifted fingers leave; when the last goes the touch may have been a tap.
    if (released > 0) {
        const bool last = static_cast<int>(downCount) == released;
        if (last) EndDrag(releasedAt);  // a drag has one finger, so it ends with the last
        // Timed from the first finger down, whichever lifts last: with 0.5 seconds allowed, down
        // at 10.0 and up at 10.4 taps, up at 10.6 does not.
        if (last && !_moved && !_noTap && realTime - _firstDown <= tapSeconds) {
            Gesture g;
            g.kind = GestureKind::Tap;
            g.fingerId = _fingers.front().id;
            g.touchCount = _mostFingers;
            g.screenPosition = _fingers.front().start;
            g.startScreenPosition = g.screenPosition;
            _out.push_back(g);
        }
        std::erase_if(_fingers, [&](const Finger& f) {
            if (!f.seen) return true;
            for (const Touch& t : touches)
                if (t.fingerId == f.id)
                    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            return false;
        });
    }
    return _out;
}
