#pragma once
// One camera shake: the view jumps between points on alternating sides of its rest position, glides
// between them and dies away. Plain maths with no scene behind it; the camera rig runs these.
#include "platform/Math.h"
#include "platform/Type.h"

/// How a shake moves; a preset in the shake file is one of these.
struct ShakeSettings {
    static void Describe(Type<ShakeSettings>& type) {
        type.FIELD(duration).FIELD(strength).FIELD(vibrato).FIELD(randomness).FIELD(initialAngle);
        type.FIELD(rotation).FIELD(smoothness).FIELD(ignoreTimeScale).FIELD(fadeIn);
    }
    float duration = 0.5f;         // seconds for a one-off; a constant shake runs until stopped
    Vec2 strength{1, 1};           // world units: the greatest offset on each axis
    float vibrato = 10;            // new points per second
    float randomness = 90;         // degrees a new point may turn away from straight across
    float initialAngle = -1;       // degrees of the first point's direction; below 0 picks one at random
    float rotation = 0;            // degrees: the greatest roll about the view axis
    float smoothness = 0.5f;       // share of the way between two points spent gliding; 0 jumps
    bool ignoreTimeScale = false;  // runs on real time, through pauses
    float fadeIn = 0;              // seconds a constant shake takes to reach its strength
};

class ShakeMotion {
public:
    /// A one-off dies away over its duration; a constant one holds its strength until stopped.
    ShakeMotion(const ShakeSettings& settings, bool constant);

    /// Moves on by the frame; false once the shake is over.
    bool Advance(float scaledSeconds, float unscaledSeconds);
    /// Fades out over `seconds` (0 ends it at once); a shorter fade of a one-off is taken over.
    void Stop(float seconds);

    bool Finished() const { return _finished; }
    bool Constant() const { return _constant; }
    Vec2 Offset() const { return _offset; }
    float Roll() const { return _roll; }

private:
    void NextPoint();
    float Envelope() const;

    ShakeSettings _s;
    bool _constant;
    bool _finished = false;
    float _time = 0;
    float _segment = 0;  // seconds into the glide toward `_to`
    float _segmentLength;
    float _angle = 0;  // degrees of the point being approached
    Vec2 _from{0}, _to{0};
    float _rollFrom = 0, _rollTo = 0;
    float _stopAt = -1;  // time the fade-out began; below 0 none
    float _stopLength = 0;
    float _stopStartLevel = 1;
    Vec2 _offset{0};
    float _roll = 0;
};
