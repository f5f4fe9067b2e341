#include <algorithm>

#include "platform/CameraRig2D.h"

void CameraPanZoom::OnEnabled() {
    TouchGestures::OnDrag.Add(this, &CameraPanZoom::Dragged);
    TouchGestures::OnPinch.Add(this, &CameraPanZoom::Pinched);
}

void CameraPanZoom::OnDisabled() {
    TouchGestures::OnDrag.Remove(this, &CameraPanZoom::Dragged);
    TouchGestures::OnPinch.Remove(this, &CameraPanZoom::Pinched);
}

void CameraPanZoom::Dragged(const Gesture& g) {
    CameraRig2D* rig = GetComponent<CameraRig2D>();
    // The world under the finger stays under it: the camera moves against the drag.
    if (rig) rig->Pan({-g.worldDelta.x, -g.worldDelta.y});
}

void CameraPanZoom::Pinched(const Gesture& g) {
    CameraRig2D* rig = GetComponent<CameraRig2D>();
    if (!rig) return;
    // Fingers apart zoom in: a smaller view.
    const float height =
        std::clamp(rig->ScreenHeight() * (1 - g.pinchDelta * zoomSpeed), minHeight, maxHeight);
    rig->SetScreenHeight(height, 0);
}
