#include "platform/animation/rig/RigCurve.h"

#include <algorithm>
#include <cmath>

RigCurve RigCurve::Bezier(float x1, float y1, float x2, float y2) {
    return {Kind::Bezier, std::clamp(x1, 0.0f, 1.0f), y1, std::clamp(x2, 0.0f, 1.0f), y2};
}

namespace {
// One coordinate of the cubic from 0 to 1 with inner control values p1 and p2, at parameter s.
float Cubic(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}
float CubicSlope(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}
}  // namespace

float RigCurve::Ease(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Find the parameter whose x is t: Newton's method, falling back to bisection where the slope is
    // flat (handles at the ends of the square make it zero there).
    float s = t;
    for (int i = 0; i < 8; ++i) {
        float error = Cubic(x1, x2, s) - t;
        if (std::abs(error) < 1e-6f) return Cubic(y1, y2, s);
        float slope = CubicSlope(x1, x2, s);
        if (std::abs(slope) < 1e-6f) break;
        s = std::clamp(s - error / slope, 0.0f, 1.0f);
    }
    float low = 0, high = 1;
    s = t;
    for (int i = 0; i < 30; ++i) {
        float x = Cubic(x1, x2, s);
        if (std::abs(x - t) < 1e-6f) break;
        if (x < t)
            low = s;
        else
            high = s;
        s = (low + high) * 0.5f;
    }
    return Cubic(y1, y2, s);
}
