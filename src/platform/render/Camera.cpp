/*
 * Keeps cameras in a shared list while they exist, picks the main one from it, and copies a
 * camera's settings and placement into a CameraView for the drawing code.
 */
#include "platform/Camera.h"

#include "platform/App.h"
#include "platform/RenderSystem.h"
#include "platform/RenderTarget.h"
#include "platform/SceneObject.h"
#include "platform/render/RendererList.h"

Camera::Camera() { RendererList::Cameras().push_back(this); }
Camera::~Camera() { RendererList::Remove(RendererList::Cameras(), this); }

// An active camera tagged MainCamera wins; without one the first active camera in the list serves,
// and null is returned when none is active.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : RendererList::Cameras()) {
        if (!c->IsActive()) continue;
        if (c->HasTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::View() const {
    CameraView v;
    v.orthographic = orthographic;
    v.fieldOfView = fieldOfView;
    v.orthographicSize = orthographicSize;
    v.nearClip = nearClip;
    v.farClip = farClip;
    v.position = Object().Position();
    v.roll = Object().Euler().z;
    v.viewport = {viewport.x, viewport.y, viewport.z, viewport.w};
    v.screenSize = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height())
                                 : Vec2(Screen::width, Screen::height);
    return v;
}

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->DrawCamera(*this);
}
