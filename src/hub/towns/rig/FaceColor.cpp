/*
 * Blends a tint from an amount and writes it to the head slots of the rig's pose, starting at
 * neutral once OnStart has looked up the rig.
 */
#include "hub/towns/rig/FaceColor.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

void FaceColor::Describe(Type<FaceColor>& type) {
    type.FIELD(good).FIELD(neutral).FIELD(bad).FIELD(skeleton).ACTION(ChangeColor);
}

void FaceColor::OnStart() {
    skeleton = GetComponent<RigAnimation>();
    ChangeColor(0.5f);
}

Color FaceColor::ColorFor(float amount) const {
    // Each half is stretched to 0..1: 0.25 becomes 0.5, midway from bad to neutral.
    if (amount < 0.5f) return glm::mix(bad, neutral, std::clamp(2 * amount, 0.0f, 1.0f));
    return glm::mix(neutral, good, std::clamp((amount - 0.5f) * 2, 0.0f, 1.0f));
}

void FaceColor::ChangeColor(float amount) {
    RigAnimation* rig = skeleton.Get();
    if (!rig) return;
    Color tint = ColorFor(amount);
    RigPose& pose = rig->Rig().Pose();
    for (int i = 0; i < pose.SlotCount(); ++i)
        if (RigSlot* slot = pose.Slot(i); slot->Name() == "head") slot->SetColor(tint);
}
