/*
 * Each frame turns wheel movement into a wanted size and moves the camera's real size towards it,
 * so the two differ while a zoom is under way.
 */
#include "flight/camera/CameraZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

Camera* CameraZoom::TheCamera() const {
    Camera* camera = GetComponent<Camera>();
    return camera ? camera : Camera::Main();
}

void CameraZoom::OnStart() {
    if (Camera* camera = TheCamera()) targetOrtho = camera->orthographicSize;
}

void CameraZoom::OnFrame() {
    Camera* camera = TheCamera();
    if (!camera) return;
    const float axis = Input::ScrollDelta();
    if (axis != 0) targetOrtho = std::clamp(targetOrtho - axis * zoomSpeed, minOrtho, maxOrtho);
    const float step = smoothSpeed * Time::deltaTime;
    const float gap = targetOrtho - camera->orthographicSize;
    // At 2 units a second and a 0.02 s frame the step is 0.04; a smaller gap is closed exactly,
    // without overshoot.
    camera->orthographicSize += std::clamp(gap, -step, step);
}
