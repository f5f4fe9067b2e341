#pragma once
// A 3D box on an object, for the few places that react to something entering a volume in depth as
// well. Axis-aligned: the object's rotation is ignored, its scale is not. Two volumes meet when they
// overlap and at least one is a trigger; both objects' components then hear OnVolumeEnter.
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class TriggerVolume : public SceneComponent {
public:
    static void Describe(Type<TriggerVolume>& type);

    Vec3 center{0};  // in the object's own space
    Vec3 size{1};
    bool isTrigger = true;

    /// The box in the world as it stands now.
    Bounds WorldBounds() const;
    ~TriggerVolume() override;

private:
    friend class PhysicsSystem;
    void OnEnabled() override;
    void OnDisabled() override;
    uint32_t _id = 0;  // in the physics system's volumes; 0 while inactive
};
