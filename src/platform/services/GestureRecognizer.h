#pragma once
// Turns the touches of each frame into gestures: a drag (start, moves, end) of one finger, a tap (all
// fingers up again soon, none having moved far) with how many fingers it had, and the pinch of two
// fingers as the change of their spread. Screen points only; the gesture component adds the world.
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SceneObject;

enum class GestureKind { DragStart, Drag, DragEnd, Tap, Pinch };

struct Gesture {
    GestureKind kind = GestureKind::Tap;
    int fingerId = 0;
    int touchCount = 1;           // fingers down together during a tap; 1 for drags, 2 for pinches
    Vec2 screenPosition{0};       // pixels from the lower left
    Vec2 screenDelta{0};          // since the last drag event
    Vec2 startScreenPosition{0};  // where the finger came down
    /// The spread's change since the last frame as a share of the screen's height; above 0 apart.
    float pinchDelta = 0;
    // Filled in by TouchGestures.
    Vec3 worldPosition{0};  // on the plane z = 0 through the main camera
    Vec3 worldDelta{0};
    Ref<SceneObject> picked;
};

class GestureRecognizer {
public:
    GestureRecognizer() {
        _fingers.reserve(10);
        _out.reserve(16);
    }

    /// The gestures that this frame's touches complete; valid until the next call.
    const std::vector<Gesture>& Update(const std::vector<Touch>& touches, float realTime, float screenHeight);
    void Reset();

    /// Longest press that still counts as a tap, seconds.
    float tapSeconds = 0.5f;
    /// How far a finger may wander and still tap, as a share of the screen's height.
    float slop = 0.02f;

private:
    struct Finger {
        int id = 0;
        Vec2 start{0}, last{0}, now{0};
        float startTime = 0;
        bool seen = false;
    };
    void EndDrag(Vec2 at);

    std::vector<Finger> _fingers;
    std::vector<Gesture> _out;
    bool _dragging = false;
    int _dragFinger = -1;
    bool _moved = false;   // some finger of the present touch went past the slop
    bool _noTap = false;   // a finger of it was cancelled or lost
    int _mostFingers = 0;  // since the first finger came down
    float _firstDown = 0;
    float _lastSpread = -1;
};
