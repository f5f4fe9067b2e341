#pragma once
// Gestures on the world: drags of one finger (start, each move, end), taps with the object under the
// finger and how many fingers took part, and the pinch of two fingers. Touches the UI canvas has taken
// never reach here. Every enabled listener hears every gesture; the events are raised at the start of
// the frame, before OnFrame.
//
//   void OnEnabled() override { TouchGestures::OnDragStart.Add(this, &Draggable_WorldItem::DragStarted); }
//   void DragStarted(const Gesture& g) { ... g.worldPosition ... }
#include "platform/Event.h"
#include "platform/services/GestureRecognizer.h"

struct TouchGestures {
    static void Describe(Type<TouchGestures>& type);

    static inline Event<const Gesture&> OnDragStart, OnDrag, OnDragEnd, OnTap, OnPinch;
    /// Seconds a press may last and still be a tap, and how far (a share of the screen's height) its
    /// finger may wander.
    static inline float tapSeconds = 0.5f;
    static inline float slop = 0.02f;
    /// How many of each gesture were raised since the app began, for the driver.
    static inline int taps = 0, drags = 0, pinches = 0;

    /// Turns a screen point (pixels) into the world point on the plane z = 0 that the main camera
    /// shows there; the screen point itself with z = 0 when there is no camera.
    static Vec3 ScreenToWorld(Vec2 screen);
    /// The object whose collider holds the world point, or null.
    static SceneObject* PickAt(Vec3 world);
    /// For the service system: reads this frame's touches and raises the gestures.
    static void Update();
    static void Reset();
};
