#pragma once
// How a value moves from one key of a clip to the next.
#include <cstdint>

struct RigCurve {
    enum class Kind : std::uint8_t { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    // Bezier handles in the unit square between two keys, as in CSS: x is the fraction of the time
    // between the keys, y the fraction of the change in value. x is clamped to 0..1 so that the curve
    // never runs backwards in time; y may overshoot for a bounce.
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static RigCurve Linear() { return {}; }
    static RigCurve Stepped() { return {Kind::Stepped}; }
    static RigCurve Bezier(float x1, float y1, float x2, float y2);

    /// The fraction of the change reached at `t`, the fraction of the time between the keys (0..1).
    float Ease(float t) const;
};
