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
    const SpriteRenderer* renderer = _renderer.Get();
    if (!camera || !renderer) return false;
    if (!camera->Sees(renderer->WorldBounds())) return false;
    onVisible.Raise();
    return true;
}
