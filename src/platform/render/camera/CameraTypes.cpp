/*
 * Ties the camera code to the engine at two points: one function registers the camera records,
 * data asset and components, each under its class name as text, and the other gives an app its
 * camera system.
 */
#include "platform/CameraRig2D.h"
#include "platform/VirtualCameraRig.h"
#include "platform/render/camera/CameraSystem.h"

void RegisterCameraTypes() {
    RegisterRecord<ShakeSettings>("ShakeSettings");
    RegisterDataAsset<ShakePresets>("ShakePresets");
    RegisterComponent<CameraRig2D>("CameraRig2D");
    RegisterComponent<CameraTransitions>("CameraTransitions");
    RegisterRecord<CameraRoom>("CameraRoom");
    RegisterComponent<CameraRooms>("CameraRooms");
    RegisterComponent<CameraPanZoom>("CameraPanZoom");
    RegisterComponent<CameraTrigger>("CameraTrigger");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<VirtualCameraFraming>("VirtualCameraFraming");
    RegisterComponent<VirtualCameraNoise>("VirtualCameraNoise");
    RegisterRecord<CameraBlendRule>("CameraBlendRule");
    RegisterComponent<VirtualCameraDriver>("VirtualCameraDriver");
}

// Each call builds a new CameraSystem and hands its ownership to the app, so a second call would
// pass in a second system.
void InstallCameraSystem(App& app) { app.AddSystem(std::make_unique<CameraSystem>()); }
