#pragma once
// A button's way to move the camera rig into one of its numbered rooms.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CameraRooms;

class UI_CameraMover : public SceneComponent {
public:
    static void Describe(Type<UI_CameraMover>& type);

    /// Room `nr` of the rig, through its transition; a room that does not exist changes nothing.
    void GoToTarget(int nr);

    Ref<CameraRooms> cameraRooms;
    // Kept for the scenes that set them; nothing here reads them.
    Ref<SceneObject> targetCamera;
    Ref<SceneObject> target1;
    Ref<SceneObject> target2;
};
