#pragma once
// Logs the main camera's depth and field of view every frame, for tuning a level's framing.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Camera;

class DEBUGCampos : public SceneComponent {
public:
    static void Describe(Type<DEBUGCampos>& type);

    Ref<Camera> _mainCam;

private:
    void OnFrame() override;
};
