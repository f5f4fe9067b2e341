#pragma once
// A colour laid over the whole view, for cuts between places: fade to a colour, do the move while the
// screen is covered, fade back.
#include <functional>

#include "platform/Math.h"

class ScreenFade {
public:
    /// Covers the view with `color` over `seconds`; any transition under way is dropped.
    void FadeTo(Color color, float seconds);
    /// Uncovers over `seconds`.
    void FadeBack(float seconds);
    /// Covers over `in`, calls `covered` once the view is hidden, waits `hold`, uncovers over `out`.
    /// A transition started during another skips to the new one; the old one's call is not made.
    void Transition(Color color, float in, float hold, float out, std::function<void()> covered);
    void Advance(float seconds);

    /// The overlay's colour with its present cover in alpha (0 clear, 1 hidden).
    Color Overlay() const { return {_color.r, _color.g, _color.b, _color.a * _cover}; }
    float Cover() const { return _cover; }
    bool Busy() const { return _phase != Phase::Idle; }

private:
    enum class Phase { Idle, Covering, Holding, Uncovering };
    void Begin(Phase phase, float seconds);

    Color _color = Colors::Black;
    float _cover = 0;
    float _speed = 0;  // cover per second
    Phase _phase = Phase::Idle;
    float _hold = 0, _out = 0;
    bool _transition = false;
    std::function<void()> _covered;
};
