/*
 * The rig is looked up on first use when none was assigned, then kept; without one a press does
 * nothing.
 */
#include "ui/widgets/UI_CameraMover.h"

#include "platform/CameraRig2D.h"
#include "platform/Scene.h"

void UI_CameraMover::Describe(Type<UI_CameraMover>& type) {
    type.FIELD(cameraRooms).FIELD(targetCamera).FIELD(target1).FIELD(target2).ACTION(GoToTarget);
}

void UI_CameraMover::GoToTarget(int nr) {
    if (!cameraRooms) cameraRooms = FindAnyOfType<CameraRooms>(true);
    if (cameraRooms) cameraRooms->EnterRoom(nr);
}
