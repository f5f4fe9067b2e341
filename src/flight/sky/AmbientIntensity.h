#pragma once
// Sets the scene's ambient intensity from a scene event.
#include "platform/SceneComponent.h"

class AmbientIntensity : public SceneComponent {
public:
    static void Describe(Type<AmbientIntensity>& type);

    void AdjustAmbientIntensity(float value);
};
