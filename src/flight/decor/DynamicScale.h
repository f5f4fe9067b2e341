#pragma once
// Stretches its object along the way it moved in the last frame, at constant volume: it turns its
// forward (z) axis along the motion, lengthens that axis by the distance moved plus one and thins the
// other two by the square root of that. At rest it stands unturned at scale 1.
#include "platform/SceneComponent.h"

class DynamicScale : public SceneComponent {
public:
    static void Describe(Type<DynamicScale>& type) { type.FIELD(lastPosition); }

    /// Euler degrees that turn the forward axis (0, 0, 1) along `direction`, with no roll.
    static Vec3 LookAlong(Vec3 direction);

    Vec3 lastPosition{0};

private:
    void OnStart() override;
    void OnAfterFrame() override;
};
