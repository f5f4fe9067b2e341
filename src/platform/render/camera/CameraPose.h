#pragma once
// Where a camera stands and what its lens does, and the two bits of motion maths the virtual cameras
// share: easing a blend from one pose to another, and the drifting noise of a hand-held camera.
#include "platform/Enum.h"
#include "platform/Math.h"

ENUM(CameraBlendStyle, Cut, Linear, EaseInOut, EaseIn, EaseOut)

struct CameraPose {
    Vec3 position{0, 0, -10};
    float fieldOfView = 60;       // degrees, vertical
    float orthographicSize = 60;  // half the view's height, world units
    float roll = 0;               // degrees about the view axis
};

/// How far along a blend is at `t` (0 to 1) in `style`; a cut is done at once.
float BlendWeight(CameraBlendStyle style, float t);
CameraPose Mix(const CameraPose& a, const CameraPose& b, float weight);

/// Smooth, endless wobble. Frequency changes bend the motion rather than jump it, because the phase is
/// carried on from frame to frame.
class CameraNoiseMotion {
public:
    explicit CameraNoiseMotion(uint32_t seed = 1);
    /// Moves on by `seconds` at `frequency` cycles a second.
    void Advance(float seconds, float frequency);
    /// A value in [-1, 1] per channel: x, y and roll.
    Vec3 Value() const;

private:
    float _phase = 0;
    Vec3 _offsets{0};
};
