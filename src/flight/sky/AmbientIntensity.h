#pragma once
// Sets the scene's ambient intensity from a scene event. The intensity is shared by every scene, so
// one that this component changed is put back to 1 when the component goes with its scene.
#include "platform/SceneComponent.h"

class AmbientIntensity : public SceneComponent {
public:
    static void Describe(Type<AmbientIntensity>& type);

    void AdjustAmbientIntensity(float value);

private:
    void OnDestroyed() override;
    bool _changed = false;
};
