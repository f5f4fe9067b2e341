/*
 * Turns the frame's touches into gesture events. Update hands the touches, the real time and the
 * screen height to one lasting recognizer, adds world positions to the gestures it returns, then
 * counts and raises them by kind. Drags are counted at their start, while taps and pinches count
 * once per gesture reported.
 */
#include "platform/TouchGestures.h"

#include <exception>

#include "platform/App.h"

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
// Made on first use and kept from then on, so a touch can be followed over many frames.
GestureRecognizer& Recognizer() {
    static GestureRecognizer recognizer;
    return recognizer;
}

void Raise(Event<const Gesture&>& event, const Gesture& g) {
    try {
        event.Raise(g);
    } catch (const std::exception& e) {
        // A listener's fault must not stop the others or the frame.
        Log::Fault("touch gestures", e.what());
    }
}
}  // namespace

void TouchGestures::Describe(Type<TouchGestures>& type) {
    type.FIELD(tapSeconds).FIELD(slop).FIELD(taps).FIELD(drags).FIELD(pinches);
}

void TouchGestures::Reset() { Recognizer().Reset(); }

void TouchGestures::Update() {
    GestureRecognizer& r = Recognizer();
    // Copied on each update, so a changed setting holds from the next one.
    r.tapSeconds = tapSeconds;
    r.slop = slop;
    const auto& gestures = r.Update(Input::Touches(), static_cast<float>(Time::realtimeSinceStartup),
                                    static_cast<float>(Screen::height));
    for (const Gesture& found : gestures) {
        Gesture g = found;
        g.worldPosition = ScreenToWorld(g.screenPosition);
        // Both ends go through the camera as it stands now, so the world delta holds the finger's
        // movement and none of the camera's.
        if (g.screenDelta != Vec2(0))
            g.worldDelta = g.worldPosition - ScreenToWorld(g.screenPosition - g.screenDelta);
        switch (g.kind) {
            case GestureKind::DragStart:
                ++drags;
                Raise(OnDragStart, g);
                break;
            case GestureKind::Drag:
                Raise(OnDrag, g);
                break;
            case GestureKind::DragEnd:
                Raise(OnDragEnd, g);
                break;
            case GestureKind::Tap:
                ++taps;
                // Only a tap looks for a collider, and it must do so before the event, as
                // listeners receive `g` with the result in it.
                g.picked = PickAt(g.worldPosition);
                Raise(OnTap, g);
                break;
            case GestureKind::Pinch:
                ++pinches;
                Raise(OnPinch, g);
                break;
        }
    }
}

// Without a main camera the screen position comes back unchanged, with z = 0.
Vec3 TouchGestures::ScreenToWorld(Vec2 screen) {
    Camera* camera = Camera::Main();
    if (!camera) return {screen, 0};
    // A camera at z = -10 gives a distance of 10.
    const CameraView view = camera->View();
    // The distance along the view axis from the camera to the plane z = 0.
    return view.ScreenToWorld({screen, -view.position.z});
}

SceneObject* TouchGestures::PickAt(Vec3 world) {
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
    return hit ? &hit->Object() : nullptr;
}
