#pragma once
// A camera in the scene: a perspective one stands at negative z looking along +z at the plane z = 0
// (depth gives parallax), an orthographic one sees the same size at every depth. Cameras draw in order
// of `depth`, each into its target texture or the screen. Screen points are pixels from the lower
// left; their z is the distance in front of the camera.
#include "platform/CameraView.h"
#include "platform/Enum.h"
#include "platform/SceneComponent.h"

class RenderTarget;

ENUM(CameraClear, Skybox, SolidColor, Nothing)

class Camera : public SceneComponent {
public:
    static void Describe(Type<Camera>& type) {
        type.FIELD(orthographic).FIELD(fieldOfView).FIELD(orthographicSize).FIELD(nearClip).FIELD(farClip);
        type.FIELD(depth).FIELD(clearFlags).FIELD(backgroundColor).FIELD(viewport).FIELD(cullingMask);
        type.ACTION(Render);
    }

    bool orthographic = false;
    float fieldOfView = 60;       // degrees, vertical
    float orthographicSize = 60;  // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  // lower draws first
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor = Colors::Hex("#8fd3ff");
    Vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the target
    int cullingMask = -1;       // bit n draws objects on layer n
    /// Drawn into instead of the screen when set; the camera does not own it.
    RenderTarget* targetTexture = nullptr;

    /// The active camera tagged "MainCamera", else the first active camera; null when none.
    static Camera* Main();

    /// The camera's maths as it stands now: its object's place and roll, the target's size.
    CameraView View() const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreen(world); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorld(screen); }
    Vec3 WorldToViewportPoint(Vec3 world) const { return View().WorldToViewport(world); }
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const { return View().ViewportToWorld(viewportPoint); }
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return View().ScreenToViewport(screen); }
    Vec3 ViewportToScreenPoint(Vec3 viewportPoint) const { return View().ViewportToScreen(viewportPoint); }
    Frustum FrustumPlanes() const { return View().FrustumPlanes(); }
    /// Whether a world box lies inside the view or crosses it.
    bool Sees(const Bounds& box) const { return CameraView::TestBox(FrustumPlanes(), box); }

    /// Draws this camera now, into its target or the screen (nothing without graphics).
    void Render();

    Camera();
    ~Camera() override;
};
