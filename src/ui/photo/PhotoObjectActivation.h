#pragma once
// Switches a talking robot's photo task on, from a scene event: the robot becomes photographable,
// its wish starts listening to photos, its dialogue moves past the asking step and the HUD shows the
// camera button. Every restart switches the task off again.
#include "platform/SceneComponent.h"

class DialogueListener;
class FindPhotoObject;
class PhotoObject;

class PhotoObjectActivation : public SceneComponent {
public:
    static void Describe(Type<PhotoObjectActivation>& type);

    Ref<DialogueListener> _Listener;
    Ref<FindPhotoObject> _PhotoFinder;  // optional
    Ref<PhotoObject> photoObject;

    void ResetConditions();
    void AddPhotoObjectTo();

private:
    void OnCreate() override;
    void OnStart() override { ResetConditions(); }
    void OnDisabled() override;
};
