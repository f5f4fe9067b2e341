#pragma once
// A background that turns about y with the camera's x, keeping its sprites facing the camera and
// sorted by their depth (sorting order = -z, truncated toward zero).
//
// The turn is kept as a unit rotation: the y angle is camera x times rotationSpeed, in degrees.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class RotateBackground : public SceneComponent {
public:
    static void Describe(Type<RotateBackground>& type);

    /// The sorting order of a sprite at depth `z`.
    static int SortingOrderAt(float z) { return -int(z); }
    /// The rotation, as Euler degrees, for camera x from the start rotation: a turn about y only,
    /// wrapped into [-180, 180).
    static Vec3 RotationFor(Vec3 start, float rotationSpeed, float cameraX);

    std::vector<Ref<SceneObject>> RenderersInBase;
    std::vector<Ref<SpriteRenderer>> spr;
    Ref<SceneObject> MyCameraTransform;
    Ref<SceneObject> player;
    float rotationSpeed = 10;  // degrees per world unit of camera x
    float targetRotation = 0;
    Vec3 newRotation{0};  // Euler degrees at start; only y is driven

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
};
