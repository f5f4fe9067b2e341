#include "platform/render/camera/CameraPose.h"

#include <algorithm>
#include <cmath>

float BlendWeight(CameraBlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3 - 2 * t);
        case CameraBlendStyle::EaseIn:
            return t * t;
        case CameraBlendStyle::EaseOut:
            return 1 - (1 - t) * (1 - t);
    }
    return t;
}

CameraPose Mix(const CameraPose& a, const CameraPose& b, float w) {
    CameraPose p;
    p.position = glm::mix(a.position, b.position, w);
    p.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w;
    p.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * w;
    p.roll = a.roll + (b.roll - a.roll) * w;
    return p;
}

CameraNoiseMotion::CameraNoiseMotion(uint32_t seed) {
    // Fixed offsets per seed, so that two cameras do not wobble in step, and a run repeats exactly.
    uint32_t h = seed * 2654435761u + 1;
    for (int i = 0; i < 3; ++i) {
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        _offsets[i] = static_cast<float>(h % 10000) / 10000.0f * 6.2831853f;
    }
}

void CameraNoiseMotion::Advance(float seconds, float frequency) {
    _phase += std::max(0.0f, seconds) * std::max(0.0f, frequency) * 6.2831853f;
    // Keep the phase small so that float precision holds over hours of play. The waves below turn
    // 1, 1.7 and 2.9 times as fast as the base, whole numbers of turns in 10 of its turns, so taking
    // whole 10-turn periods off leaves no seam.
    const float period = 6.2831853f * 10;
    if (_phase > period * 100) _phase = std::fmod(_phase, period);
}

Vec3 CameraNoiseMotion::Value() const {
    // Sums of unrelated sines read as random drift; the weights keep each channel in [-1, 1].
    Vec3 v;
    for (int i = 0; i < 3; ++i) {
        const float o = _offsets[i];
        v[i] = 0.55f * std::sin(_phase + o) + 0.3f * std::sin(_phase * 1.7f + o * 2) +
               0.15f * std::sin(_phase * 2.9f + o * 3);
    }
    return v;
}
