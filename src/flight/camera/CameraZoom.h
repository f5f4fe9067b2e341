#pragma once
// The mouse wheel zooms an orthographic main camera: each wheel step moves the wanted half-height by
// zoomSpeed within minOrtho..maxOrtho, and the camera follows at no more than smoothSpeed a second.
#include "platform/SceneComponent.h"

class Camera;

class CameraZoom : public SceneComponent {
public:
    static void Describe(Type<CameraZoom>& type) {
        type.FIELD(zoomSpeed).FIELD(targetOrtho).FIELD(smoothSpeed).FIELD(minOrtho).FIELD(maxOrtho);
    }
    float zoomSpeed = 1;    // world units of half-height per wheel step
    float targetOrtho = 0;  // state
    float smoothSpeed = 2;  // world units a second
    float minOrtho = 6, maxOrtho = 12;

private:
    void OnStart() override;
    void OnFrame() override;
    Camera* TheCamera() const;
};
