#include "ui/photo/PhotoObject.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void PhotoObject::Describe(Type<PhotoObject>& type) {
    type.FIELD(isActive).FIELD(_renderer).FIELD(_camera).FIELD(onVisible).ACTION(IsVisibleInPhoto);
}

void PhotoObject::OnCreate() {
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    if (!_camera) _camera = Camera::Main();
}

bool PhotoObject::IsVisibleInPhoto() {
    // The main camera may have come later than this object (a level loads before its camera rig).
    if (!_camera) _camera = Camera::Main();
    const Camera* camera = _camera.Get();
    if (!camera) return false;
    // An object drawn otherwise (a rig, a shape) is judged by its place alone.
    const SpriteRenderer* renderer = _renderer.Get();
    const Bounds box =
        renderer && renderer->sprite ? renderer->WorldBounds() : Bounds{Object().Position(), Vec3(0)};
    if (!camera->Sees(box)) return false;
    onVisible.Raise();
    return true;
}
