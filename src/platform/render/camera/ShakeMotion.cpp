#include "platform/render/camera/ShakeMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

ShakeMotion::ShakeMotion(const ShakeSettings& settings, bool constant) : _s(settings), _constant(constant) {
    // Below a tenth of a point per second the glide is so slow it reads as a drift; the floor also
    // keeps the segment length finite.
    _segmentLength = 1.0f / std::max(_s.vibrato, 0.1f);
    _s.smoothness = std::clamp(_s.smoothness, 0.0f, 1.0f);
    _angle = _s.initialAngle >= 0 ? _s.initialAngle : Random::Range(0.0f, 360.0f);
    if (!std::isfinite(_angle)) _angle = 0;
    const float a = glm::radians(_angle);
    _to = {std::cos(a) * _s.strength.x, std::sin(a) * _s.strength.y};
    _rollTo = std::cos(a) * _s.rotation;
    if (!constant && !(_s.duration > 0)) _finished = true;
}

void ShakeMotion::NextPoint() {
    _from = _to;
    _rollFrom = _rollTo;
    // Straight across the rest position, turned by up to `randomness` either way.
    const float turn = std::abs(_s.randomness);
    _angle = std::fmod(_angle + 180.0f + (turn > 0 ? Random::Range(-turn, turn) : 0.0f), 360.0f);
    const float a = glm::radians(_angle);
    _to = {std::cos(a) * _s.strength.x, std::sin(a) * _s.strength.y};
    _rollTo = std::cos(a) * _s.rotation;
}

float ShakeMotion::Envelope() const {
    float level = 1;
    if (_constant) {
        if (_s.fadeIn > 0) level = std::min(1.0f, _time / _s.fadeIn);
    } else {
        level = 1.0f - std::min(1.0f, _time / _s.duration);
    }
    if (_stopAt >= 0) {
        const float left = _stopLength > 0 ? 1.0f - std::min(1.0f, (_time - _stopAt) / _stopLength) : 0.0f;
        level = std::min(level, _stopStartLevel * left);
    }
    return level;
}

bool ShakeMotion::Advance(float scaledSeconds, float unscaledSeconds) {
    if (_finished) {
        _offset = {0, 0};
        _roll = 0;
        return false;
    }
    const float dt = std::max(0.0f, _s.ignoreTimeScale ? unscaledSeconds : scaledSeconds);
    _time += dt;
    _segment += dt;
    // A long frame may pass several points; only the last two matter for where the view is now.
    int guard = 0;
    while (_segment >= _segmentLength && guard++ < 64) {
        _segment -= _segmentLength;
        NextPoint();
    }
    if (_segment >= _segmentLength) _segment = std::fmod(_segment, _segmentLength);

    const float s = _segment / _segmentLength;
    float p = _s.smoothness > 0 ? std::min(1.0f, s / _s.smoothness) : 1.0f;
    p = p * p * (3 - 2 * p);
    const float level = Envelope();
    _offset = glm::mix(_from, _to, p) * level;
    _roll = (_rollFrom + (_rollTo - _rollFrom) * p) * level;

    const bool timeUp = !_constant && _time >= _s.duration;
    const bool stopped = _stopAt >= 0 && (_stopLength <= 0 || _time - _stopAt >= _stopLength);
    if (timeUp || stopped) {
        _finished = true;
        _offset = {0, 0};
        _roll = 0;
    }
    return !_finished;
}

void ShakeMotion::Stop(float seconds) {
    if (_finished) return;
    if (!(seconds > 0)) {
        _finished = true;
        _offset = {0, 0};
        _roll = 0;
        return;
    }
    if (_stopAt >= 0) {
        // Already fading: a shorter fade may cut it, a longer one never revives it.
        const float left = _stopLength - (_time - _stopAt);
        if (seconds >= left) return;
    }
    _stopStartLevel = Envelope();
    _stopAt = _time;
    _stopLength = seconds;
}
