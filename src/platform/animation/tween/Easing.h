#pragma once
// Ease curves map a tween's progress (0..1) to how far along its value is. Every curve gives 0 at 0
// and 1 at 1; back and elastic curves leave 0..1 on the way, so values overshoot their ends.
#include <cstdint>
#include <functional>

#include "platform/Enum.h"

// Scenes name them; their numbers are never stored, so new curves may go anywhere. The flash curves
// blink: the value runs to its end and back several times, arriving at the end at the finish.
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
     OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
     InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

/// A hand-drawn ease: progress 0..1 in, eased progress out. It should give 0 at 0 and 1 at 1.
using EaseCurve = std::function<float(float)>;

namespace Easing {
inline constexpr float DefaultOvershoot = 1.70158f;  // back curves pull about 10 % past their ends
inline constexpr float DefaultFlashes = 6;

/// `amount` shapes the curve: for back curves how far they overshoot, for elastic curves the height of
/// the wobble (at least 1), for flash curves the number of blinks. 0 takes the curve's usual value.
/// `period` is the length of one elastic wobble in progress units; 0 takes the usual value.
/// Progress outside 0..1 is clamped.
float Evaluate(Ease ease, float t, float amount = 0, float period = 0);
}  // namespace Easing
