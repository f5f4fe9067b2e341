/*
 * Turns a tween's progress into eased progress. Evaluate is the way in: it clamps the progress,
 * settles the shape values from amount and period, then picks the formula for the curve. The
 * helpers lean on that preparation, for example on a wobble height of at least 1 and a whole
 * number of blinks. Many In curves are their Out curve mirrored, and InOut curves join two
 * half-height halves at 0.5. Nothing is stored between calls, so their order does not matter.
 */
#include "platform/animation/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

float InPower(float t, float p) { return std::pow(t, p); }
float OutPower(float t, float p) { return 1 - std::pow(1 - t, p); }
// The halves meet at 0.5, since 2^(p-1) * 0.5^p = 0.5 for any p. With p = 2, t = 0.25 gives 2 *
// 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, float p) {
    return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(2 - 2 * t, p) / 2;
}

float OutBounce(float t) {
    // Four parabolic hops, each a quarter as high as the one before.
    constexpr float k = 7.5625f, d = 2.75f;
    // k is d squared, so this first fall reaches exactly 1 at t = 1 / d. Each later hop is centred
    // in its span and lifted until its edges touch 1 as well: the second reaches 0.5 / d to either
    // side, which gives 0.25 + 0.75 = 1. Changing one number opens a jump between hops.
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Elastic curves: a sine wobble under an exponential envelope. `a` >= 1 scales the wobble; the phase
// shift keeps the curve passing through its ends.
float OutElastic(float t, float a, float p) {
    // Without the pin, t = 1 could miss 1 by what is left of the envelope, up to a * 2^-10.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // asin needs 1 / a to be at most 1, hence a >= 1. At t = 0 the sine is then -1 / a, and a *
    // (-1 / a) + 1 = 0. With a = 1 and p = 0.3 the shift is 0.075.
    float s = p / (2 * Pi) * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * Pi / p) + 1;
}
float InElastic(float t, float a, float p) { return 1 - OutElastic(1 - t, a, p); }
float InOutElastic(float t, float a, float p) {
    return t < 0.5f ? InElastic(2 * t, a, p) / 2 : 0.5f + OutElastic(2 * t - 1, a, p) / 2;
}

// One blink curve for all four: n highs, reaching 1 exactly at the end.
float Blink(float t, float n) { return (1 - std::cos(Pi * (2 * n - 1) * t)) / 2; }
float InFlash(float t, float n) { return t * Blink(t, n); }                   // blinks grow in
// The lows climb along t while the highs stay at 1; in InFlash the lows stay at 0 and the highs
// climb.
float OutFlash(float t, float n) { return 1 - (1 - t) * (1 - Blink(t, n)); }  // blinks settle at the end
}  // namespace

namespace Easing {
float Evaluate(Ease ease, float t, float amount, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Zero and negative amounts both select the default.
    const float s = amount > 0 ? amount : DefaultOvershoot;
    const float a = std::max(amount, 1.0f);
    // Blink ends on 1 only for a whole n, so 2.6 becomes 3, and 0.3 becomes 1 rather than 0.
    const float n = amount > 0 ? std::max(1.0f, std::round(amount)) : DefaultFlashes;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(Pi * t)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        // The exponential curves are pinned at their ends, where 2^-10 would leave a gap of 0.001.
        case Ease::InExpo:
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, 10 - 20 * t)) / 2;
        case Ease::InCirc:
            // The clamp above keeps the value under the root from going negative.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InBack:
            // Stays below 0 until t = s / (s + 1), about 0.63 for the default s, with its lowest
            // point of about -0.1 near t = 0.42.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;  // the halves are squeezed, so they pull harder to look the same
            // At t = 0.5 both halves give 0.5 whatever k is, because the k terms cancel.
            if (t < 0.5f) return (4 * t * t * ((k + 1) * 2 * t - k)) / 2;
            float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t, a, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, a, period > 0 ? period : 0.3f);
        case Ease::InOutElastic:
            // Each half runs over its own 0..1, so a period of 0.45 spans 0.225 of the whole
            // tween.
            return InOutElastic(t, a, period > 0 ? period : 0.45f);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            return Blink(t, n);
        case Ease::InFlash:
            return InFlash(t, n);
        case Ease::OutFlash:
            return OutFlash(t, n);
        case Ease::InOutFlash:
            // n counts per half: 6 gives six highs climbing to 0.5, then six more that reach 1.
            return t < 0.5f ? InFlash(2 * t, n) / 2 : 0.5f + OutFlash(2 * t - 1, n) / 2;
    }
    // A value that matches no case runs as linear.
    return t;
}
}  // namespace Easing
