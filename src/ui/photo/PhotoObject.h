#pragma once
// Marks an object that can be photographed: it is in a photo when its drawn bounds lie inside or
// across the main camera's view (an object without a sprite: its place). What covers it, UI
// included, plays no part.
#include "platform/Event.h"
#include "platform/SceneComponent.h"

class Camera;
class SpriteRenderer;

class PhotoObject : public SceneComponent {
public:
    static void Describe(Type<PhotoObject>& type);

    /// Takes part in photos when photo mode next collects the level's objects.
    bool isActive = true;
    Ref<SpriteRenderer> _renderer;  // on this object, found at creation
    Ref<Camera> _camera;            // the main camera at creation
    Event<> onVisible;

    /// Tested now, with the camera where it is now; raises onVisible when it succeeds.
    bool IsVisibleInPhoto();

private:
    void OnCreate() override;
};
