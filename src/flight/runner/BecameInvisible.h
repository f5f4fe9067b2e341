#pragma once
// Hands its segment back to the pool once its renderer, seen before, has left the main camera's view.
// A segment carries this or a Disabler, not both.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class PoolObject;

class BecameInvisible : public SceneComponent {
public:
    static void Describe(Type<BecameInvisible>& type);

    Ref<PoolObject> objectOwner;

private:
    void OnCreate() override;
    void OnEnabled() override { _seen = false; }
    void OnAfterFrame() override;
    bool _seen = false;  // in view since the segment was last switched on
};
