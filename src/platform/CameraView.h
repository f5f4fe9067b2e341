#pragma once
// The maths of a camera. A perspective camera stands at negative z and looks along +z at the plane
// z = 0, so things at larger z lie further away and move less (parallax); x runs right and y up, as in
// the world. Screen points are pixels from the lower-left corner of the screen; viewport points run
// from 0 to 1 across the camera's own viewport. The z of a screen or viewport point is the distance in
// front of the camera, in world units.
#include <array>

#include "platform/Math.h"

/// A plane with its normal pointing into the frustum: a point p is inside when dot(normal, p) + d >= 0.
struct FrustumPlane {
    Vec3 normal{0, 0, 1};
    float d = 0;
    float Distance(Vec3 p) const { return glm::dot(normal, p) + d; }
};

/// Order: left, right, bottom, top, near, far.
using Frustum = std::array<FrustumPlane, 6>;

class CameraView {
public:
    bool orthographic = false;
    float fieldOfView = 60;       // degrees, vertical
    float orthographicSize = 60;  // half the view's height, world units
    float nearClip = 0.3f;        // world units in front of the camera
    float farClip = 1000;
    Vec3 position{0, 0, -10};
    float roll = 0;               // degrees about the view axis, anticlockwise
    Rect viewport{0, 0, 1, 1};    // fraction of the screen
    Vec2 screenSize{1920, 1080};  // pixels

    float Aspect() const;
    /// The viewport in pixels.
    Rect PixelRect() const;

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 ScreenToViewport(Vec3 screenPoint) const;
    Vec3 ViewportToScreen(Vec3 viewportPoint) const;

    /// World-space height the camera sees at `distance` in front of it.
    float ViewHeightAt(float distance) const;

    Frustum FrustumPlanes() const;
    /// True when the box lies inside the frustum or crosses it. Conservative: a box near a corner outside
    /// may still pass.
    static bool TestBox(const Frustum& planes, const Bounds& box);
};
