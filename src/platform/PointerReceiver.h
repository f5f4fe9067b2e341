#pragma once
// Touches on the UI, as events. Derive a component from PointerReceiver and override the handlers it
// needs. A touch goes to the topmost thing on the canvas that takes touches; each event then climbs
// from that object up to the first receiver that handles that kind of event, so a drag on a button in
// a scrolling list scrolls the list while a tap still presses the button.
//
// A press becomes a drag once the finger has moved `PointerEvent::dragThreshold` canvas units; a drag
// means no click. A click is a release over the receiver that took the press.
#include "platform/SceneComponent.h"

struct PointerEvent {
    /// Canvas units a finger moves before a press turns into a drag.
    static constexpr float dragThreshold = 16;

    int fingerId = 0;
    /// Screen pixels from the lower left, now and where the press began.
    Vec2 screenPosition{0};
    Vec2 pressScreenPosition{0};
    /// Screen pixels moved since the last event of this finger.
    Vec2 screenDelta{0};
    /// The same in units of the canvas that was pressed.
    Vec2 canvasPosition{0};
    Vec2 pressCanvasPosition{0};
    Vec2 canvasDelta{0};
    /// The object under the finger that takes touches (null when it is over nothing of the UI).
    SceneObject* hit = nullptr;
    /// Whether the finger is dragging.
    bool dragging = false;

    /// Set by the base handlers: the event climbs on to the next receiver up.
    bool passed = false;
};

class PointerReceiver : public SceneComponent {
public:
    static void Describe(Type<PointerReceiver>&) {}

    // Each handler that is not overridden passes the event to the receivers above.
    virtual void OnPointerDown(PointerEvent& e) { e.passed = true; }
    virtual void OnPointerUp(PointerEvent& e) { e.passed = true; }
    virtual void OnPointerClick(PointerEvent& e) { e.passed = true; }
    virtual void OnBeginDrag(PointerEvent& e) { e.passed = true; }
    virtual void OnDrag(PointerEvent& e) { e.passed = true; }
    virtual void OnEndDrag(PointerEvent& e) { e.passed = true; }
};
