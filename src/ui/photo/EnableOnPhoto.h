#pragma once
// A photo objective armed at every quest start: once a photo shows the right things (this object
// itself, or enough of the wanted tags), a small effect jumps to the quest item here and onEnable
// fires, once until the next quest start.
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "ui/photo/ObjectProperty.h"

class PhotoModeManager;
class PhotoObject;
class Pickup_QuestItem;
struct Sprite;

class EnableOnPhoto : public SceneComponent {
public:
    static void Describe(Type<EnableOnPhoto>& type);

    bool isPhotoObject = false;  // judged by this object's own visibility, not by tags
    bool onlyLastPhoto = true;   // tags: only the photo just taken, else any photo of the album
    std::vector<PropertyCount> photoRequirements;
    bool _isFound = false;
    Ref<PhotoObject> photoObject;
    Ref<Pickup_QuestItem> _targetObject;
    Ref<SceneObject> _effectObject;
    SceneEvent onEnableTriggered;
    SceneEvent onDisableTriggered;

    void EnableStartState();
    void CheckValidPhoto();
    void EnableObject();
    /// The sprite is not used; the effect jumps to `location` (world).
    void DeliveryFX(const Sprite* sprite, Vec3 location);
    void DelayedInvoke();
    void DisableObject();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisabled() override;
    static PhotoModeManager* PhotoMode();
};
