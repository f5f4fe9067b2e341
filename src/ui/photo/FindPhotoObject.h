#pragma once
// A talking robot's wish for a photograph: once switched on, the first photo of the album that shows
// what it wants moves its dialogue on, once until the run restarts.
#include <vector>

#include "platform/SceneComponent.h"
#include "ui/photo/ObjectProperty.h"

class DialogueListener;
class PhotoModeManager;

class FindPhotoObject : public SceneComponent {
public:
    static void Describe(Type<FindPhotoObject>& type);

    Ref<PhotoModeManager> _PhotoManager;
    Ref<DialogueListener> _Listener;
    bool _objectSendToDialog = false;
    std::vector<PropertyCount> propertyRequirements;
    bool isActive = true;  // switched by the robot's photo task

    void ResetConditions();
    void PhotoObjectFound();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisabled() override;
};
