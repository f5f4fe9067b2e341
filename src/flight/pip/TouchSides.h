#pragma once
// Which sides of the pip are held: a finger left or right of it on the screen (a finger the UI took
// does not count, nor one resting over a button), or the left and right arrow keys.
#include "platform/Math.h"

class Camera;

struct TouchSides {
    bool left = false;
    bool right = false;
    bool Any() const { return left || right; }
};

/// Reads this frame's touches and keys. With a camera, `screenPos` gets the pip's place on the screen
/// in pixels, which the touches are compared with; without one only the keys count.
TouchSides ReadTouchSides(const Camera* camera, Vec3 pipPosition, Vec3& screenPos);
