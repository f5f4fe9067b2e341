/*
 * Runs a single cover level between 0 and 1 through a small state machine. The public starters set
 * the phase and a speed through Begin, and Advance then moves the level frame by frame. A fade
 * starts from the present cover, so one begun half covered with a length of 2 seconds ends after
 * 1.
 */
#include "platform/render/camera/ScreenFade.h"

#include <algorithm>

void ScreenFade::Begin(Phase phase, float seconds) {
    _phase = phase;
    // A speed of 0 stands for "no duration": Advance then jumps to the end value instead of
    // dividing time into steps.
    _speed = seconds > 0 ? 1.0f / seconds : 0.0f;
    if (seconds > 0) return;
    // No duration: the cover changes at once, on this call rather than at the next frame.
    Advance(0);
}

void ScreenFade::FadeTo(Color color, float seconds) {
    _color = color;
    _transition = false;
    _covered = nullptr;
    Begin(Phase::Covering, seconds);
}

void ScreenFade::FadeBack(float seconds) {
    _transition = false;
    _covered = nullptr;
    Begin(Phase::Uncovering, seconds);
}

void ScreenFade::Transition(Color color, float in, float hold, float out, std::function<void()> covered) {
    _color = color;
    _transition = true;
    _hold = std::max(0.0f, hold);
    _out = out;
    _covered = std::move(covered);
    Begin(Phase::Covering, in);
}

void ScreenFade::Advance(float seconds) {
    seconds = std::max(0.0f, seconds);
    switch (_phase) {
        case Phase::Idle:
            return;
        case Phase::Covering:
            _cover = _speed > 0 ? std::min(1.0f, _cover + _speed * seconds) : 1.0f;
            if (_cover < 1) return;
            if (!_transition) {
                _phase = Phase::Idle;
                return;
            }
            _phase = Phase::Holding;
            // Moved out before the call, because the callback may start a transition that assigns
            // `_covered` while the old function is still running.
            if (auto covered = std::move(_covered)) {
                _covered = nullptr;
                covered();  // may start another transition
                if (_phase != Phase::Holding) return;
            }
            // With a hold, waiting starts on the next call; without one, uncovering begins within
            // this call.
            if (_hold > 0) return;
            [[fallthrough]];
        case Phase::Holding:
            if (_phase == Phase::Holding) {
                _hold -= seconds;
                if (_hold > 0) return;
                _transition = false;
                Begin(Phase::Uncovering, _out);
            }
            return;
        case Phase::Uncovering:
            _cover = _speed > 0 ? std::max(0.0f, _cover - _speed * seconds) : 0.0f;
            if (_cover <= 0) _phase = Phase::Idle;
            return;
    }
}
