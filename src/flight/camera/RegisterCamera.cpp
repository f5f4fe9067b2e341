/*
 * Binds each camera component to the name it is registered under; ShakeModule comes from
 * VirtualCameraController's header, and BlurSwitcher and ColorGradeAdjuster share
 * ScreenEffectSwitches.h.
 */
#include "flight/camera/RegisterCamera.h"

#include "flight/camera/CameraSceneController.h"
#include "flight/camera/CameraZoom.h"
#include "flight/camera/ScreenEffectSwitches.h"
#include "flight/camera/SpeedZoom.h"
#include "flight/camera/StartCamera.h"
#include "flight/camera/VirtualCameraController.h"
#include "platform/SceneComponent.h"

// A new camera component needs its header included above and its own line here.
void RegisterCamera() {
    RegisterComponent<VirtualCameraController>("VirtualCameraController");
    RegisterComponent<ShakeModule>("ShakeModule");
    RegisterComponent<StartCamera>("StartCamera");
    RegisterComponent<CameraSceneController>("CameraSceneController");
    RegisterComponent<SpeedZoom>("SpeedZoom");
    RegisterComponent<CameraZoom>("CameraZoom");
    RegisterComponent<BlurSwitcher>("BlurSwitcher");
    RegisterComponent<ColorGradeAdjuster>("ColorGradeAdjuster");
}
