/*
 * Moves the point the town camera looks at and changes the main camera's zoom. The Move methods
 * act on the shared CameraTarget, while the zooms write straight to the main camera. One routine
 * handle is shared by the automatic zooms, and each new zoom or pinch stops the running routine
 * first, so that a single writer is left. Pinches arrive through TouchGestures for as long as the
 * component is enabled.
 */
#include "hub/towns/hex/CameraTargetReceiver.h"

#include <algorithm>

#include "hub/towns/hex/HexGridInteraction.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/TouchGestures.h"

void CameraTargetReceiver::Describe(Type<CameraTargetReceiver>& type) {
    type.FIELD(CameraTarget).FIELD(perspectiveZoomSpeed).FIELD(orthoZoomSpeed).FIELD(automaticZoomSpeed);
    type.FIELD(automaticZoomCurve).FIELD(perspectiveZoomSpeedCurve).FIELD(minZoom).FIELD(maxZoom);
    type.FIELD(characterFocusZoom).FIELD(buildingFocusZoom).FIELD(defaultZoom).FIELD(Offset);
    type.FIELD(buildingSelectOffset).FIELD(interactionDelay).FIELD(timer);
    type.ACTION(Zoom).ACTION(StopZoom).ACTION(ZoomTocharacter).ACTION(ZoomToBuilding).ACTION(ZoomToTown);
    type.ACTION(MoveToCharacter).ACTION(MoveToBuilding);
}

// The latest instance created takes the shared place.
void CameraTargetReceiver::OnCreate() { CameraTarget = this; }

void CameraTargetReceiver::OnEnabled() { TouchGestures::OnPinch.Add(this, &CameraTargetReceiver::Pinched); }

void CameraTargetReceiver::OnDisabled() {
    // Pairs with the Add on enabling, so that a disabled receiver gets no pinches.
    TouchGestures::OnPinch.Remove(this, &CameraTargetReceiver::Pinched);
}

void CameraTargetReceiver::Pinched(const Gesture& gesture) { Zoom(gesture.pinchDelta); }

void CameraTargetReceiver::OnFrame() {
    if (timer > 0) timer = std::max(0.0f, timer - Time::deltaTime);
}

void CameraTargetReceiver::MoveToCharacter(Ref<SceneObject> character) {
    CameraTargetReceiver* target = CameraTarget.Get();
    SceneObject* pip = character.Get();
    if (!target || !pip) return;
    target->Object().SetPosition(pip->Position() + Offset);
}

void CameraTargetReceiver::MoveToBuilding(Ref<SceneObject> building) {
    CameraTargetReceiver* target = CameraTarget.Get();
    SceneObject* b = building.Get();
    if (!target || !b) return;
    Vec3 at = b->Position();
    // Takes x and y from the building but keeps the target's own depth, unlike MoveToCharacter,
    // which takes all three from the pip.
    target->Object().SetPosition(Vec3(at.x, at.y, target->Object().Position().z) + buildingSelectOffset);
}

void CameraTargetReceiver::StopZoom() { StopRoutine(_zooming); }

void CameraTargetReceiver::ZoomTocharacter() {
    // The old routine never ends by itself once it has begun to move the view, so without this
    // both would write the field of view every frame.
    StopZoom();
    _zooming = StartRoutine(ZoomTo(characterFocusZoom));
}

void CameraTargetReceiver::ZoomToBuilding() {
    StopZoom();
    _zooming = StartRoutine(ZoomTo(buildingFocusZoom));
}

void CameraTargetReceiver::ZoomToTown() {
    StopZoom();
    _zooming = StartRoutine(ZoomTo(defaultZoom));
}

ResumableRoutine CameraTargetReceiver::ZoomTo(float target) {
    Camera* camera = Camera::Main();
    if (!camera) co_return;
    float from = camera->fieldOfView;
    // Already there: no routine is left running for nothing.
    if (from == target) co_return;
    float step = 0;
    // Holds the curve's end until the next zoom, a deselection or a pinch stops it.
    for (;;) {
        // At the default speed of 2 the curve is through after half a second. Going from 70 to 20
        // degrees, a quarter of a second gives step 0.5, and the linear curve a view of 45.
        step += Time::deltaTime * automaticZoomSpeed;
        // Looked up again each frame, since the main camera may change or go away while the
        // routine waits.
        if (Camera* cam = Camera::Main())
            cam->fieldOfView =
                glm::mix(from, target, std::clamp(automaticZoomCurve.Evaluate(step), 0.0f, 1.0f));
        co_await NextFrame();
    }
}

void CameraTargetReceiver::Zoom(float delta) {
    StopZoom();
    HexGridInteraction::DeselectAll();
    Camera* camera = Camera::Main();
    if (!camera) return;
    if (camera->orthographic) {
        camera->orthographicSize =
            std::clamp(camera->orthographicSize - orthoZoomSpeed * delta, minZoom, maxZoom);
    } else {
        // The curve is read at the width of the zoom range, not at the current zoom: (70 - 10) /
        // 100 = 0.6, where the default curve gives 100. A delta of 0.1 then narrows the view by
        // 100 x 0.5 x 0.1 = 5 degrees.
        float scale = perspectiveZoomSpeedCurve.Evaluate((maxZoom - minZoom) / 100);
        camera->fieldOfView =
            std::clamp(camera->fieldOfView - scale * perspectiveZoomSpeed * delta, minZoom, maxZoom);
    }
    timer = interactionDelay;
}
