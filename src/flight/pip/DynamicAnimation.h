#pragma once
// Bends the pip's head, upper arms and upper legs after each of the rig's clip updates while the pip
// is in free flight, so that the limbs follow its turn. Rotations are bone-local degrees.
#include <string>

#include "platform/SceneComponent.h"
#include "platform/SkeletalRig.h"

class FlightControlled;

class DynamicAnimation : public SceneComponent {
public:
    static void Describe(Type<DynamicAnimation>& type);
    ~DynamicAnimation() override;

    Ref<RigAnimation> rigAnimation;  // not read; the rig is taken from this object
    std::string bone;                // not used
    bool HeadAnimation = true;
    float HeadAnimationOffset = -190;  // not read
    std::string HeadBone = "head";
    bool ArmAnimation = true;
    float ArmAnimationOffset = 40;
    std::string UpperArm_Back = "upperArmBack";
    std::string UpperArm_Front = "upperArmFront";
    bool LegAnimation = true;
    float LegAnimationOffset = 125;
    std::string UpperLeg_Back = "upperLegBack";
    std::string UpperLeg_Front = "upperLegFront";
    Ref<FlightControlled> parentCharacter;
    Vec3 relative{0};
    Vec3 parentRot{0};

private:
    void OnStart() override;
    void Bend(RigPose& pose);
    static RigBone* Find(RigPose& pose, const std::string& name);

    Ref<RigAnimation> _rig;
    int _listener = 0;
};
