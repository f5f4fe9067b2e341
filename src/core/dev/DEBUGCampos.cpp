/*
 * Looks the main camera up only while none is held, so a camera assigned beforehand is the one
 * logged.
 */
#include "core/dev/DEBUGCampos.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

void DEBUGCampos::Describe(Type<DEBUGCampos>& type) { type.FIELD(_mainCam); }

void DEBUGCampos::OnFrame() {
    if (!_mainCam) _mainCam = Camera::Main();
    if (!_mainCam) return;
    Log::Info("_mainCam Pos = {} _mainCam fov {}", _mainCam->Object().Position().z, _mainCam->fieldOfView);
}
