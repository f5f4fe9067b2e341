#pragma once
// A rock that starts hidden and, each time it is switched on, puts itself at a fixed offset from its
// parent (world units).
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class FallingRock : public SceneComponent {
public:
    static void Describe(Type<FallingRock>& type) { type.FIELD(startPos_offset); }

    Vec3 startPos_offset{0};

private:
    void OnCreate() override;
    void OnEnabled() override;
};
