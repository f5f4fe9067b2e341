#pragma once
// The object the town camera looks at, and the camera's zooms: to a pip, a building or the whole
// town along a curve, and the pinch. The scene's one instance is `CameraTarget`.
#include "platform/Curve.h"
#include "platform/SceneComponent.h"

struct Gesture;

class CameraTargetReceiver : public SceneComponent {
public:
    static void Describe(Type<CameraTargetReceiver>& type);

    static inline Ref<CameraTargetReceiver> CameraTarget;

    /// The pinch: `delta` above 0 spreads the fingers and zooms in.
    void Zoom(float delta);
    void StopZoom();
    void ZoomTocharacter();
    void ZoomToBuilding();
    void ZoomToTown();
    void MoveToCharacter(Ref<SceneObject> character);
    void MoveToBuilding(Ref<SceneObject> building);
    void startDrag(const Gesture&) {}
    void ReceiveDrag(const Gesture&) {}
    ResumableRoutine ZoomTo(float target);

    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 40;
    float automaticZoomSpeed = 2;  // curve progress per second
    Curve automaticZoomCurve = Curve::Linear(0, 0, 1, 1);
    Curve perspectiveZoomSpeedCurve = Curve::Linear(0, 100, 1, 100);
    float minZoom = 10, maxZoom = 70;  // degrees of view, or orthographic size
    float characterFocusZoom = 20;
    float buildingFocusZoom = 17;
    float defaultZoom = 20;
    Vec3 Offset{0, 55, 0};
    Vec3 buildingSelectOffset{0};
    float interactionDelay = 0.25f;  // seconds
    float timer = 0;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Pinched(const Gesture& gesture);
    RoutineHandle _zooming;
};
