#pragma once
// Holds the bodies below it frozen (kinematic, colliders as triggers) until a scene event lets them
// all fall at once. Nothing freezes them again.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Rigidbody2D;

class FallingObjectsTrigger : public SceneComponent {
public:
    static void Describe(Type<FallingObjectsTrigger>& type);

    void SetFallingObject();
    void DisableFallingObjects();

    std::vector<Ref<Rigidbody2D>> fallingObject;

private:
    void OnStart() override;
};
