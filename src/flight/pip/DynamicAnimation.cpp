/*
 * Tilts head, arms and legs with the flown pip by overwriting bone rotations each time the rig
 * reports an updated local pose. Whenever Bend returns early, the pose stays as animated: without
 * a flown pip above, during a special or outside flight.
 */
#include "flight/pip/DynamicAnimation.h"

#include <algorithm>
#include <cmath>

#include "flight/pip/FlightControlled.h"

void DynamicAnimation::Describe(Type<DynamicAnimation>& type) {
    type.FIELD(rigAnimation).FIELD(bone).FIELD(HeadAnimation).FIELD(HeadAnimationOffset).FIELD(HeadBone);
    type.FIELD(ArmAnimation).FIELD(ArmAnimationOffset).FIELD(UpperArm_Back).FIELD(UpperArm_Front);
    type.FIELD(LegAnimation).FIELD(LegAnimationOffset).FIELD(UpperLeg_Back).FIELD(UpperLeg_Front);
    type.FIELD(parentCharacter).FIELD(relative).FIELD(parentRot);
}

DynamicAnimation::~DynamicAnimation() {
    // The listener captures this object, so it must not outlive it on the rig.
    if (_listener && _rig) _rig->Rig().localPoseUpdated.Remove(_listener);
}

void DynamicAnimation::OnStart() {
    parentCharacter = Object().GetComponentInParent<FlightControlled>();
    _rig = GetComponent<RigAnimation>();
    if (!_rig) return;
    // Bones are looked up by name on each update: a re-initialised rig may bring other bone records.
    _listener = _rig->Rig().localPoseUpdated.Add([this](RigPose& pose) { Bend(pose); }, this);
}

RigBone* DynamicAnimation::Find(RigPose& pose, const std::string& name) {
    // An unset bone name gives null, which the callers skip, so a rig may name only some of the
    // bones.
    return name.empty() ? nullptr : pose.FindBone(name);
}

void DynamicAnimation::Bend(RigPose& pose) {
    if (!parentCharacter) return;
    FlightControlled& pip = *parentCharacter;
    if (pip.characterSpecial && pip.characterSpecial->IsOn()) return;
    if (pip.flightState != FlightControlled::Flight_States::flight) return;

    if (HeadAnimation) {
        relative = Object().Euler();
        parentRot = pip.Object().Euler();
        // The engine reports Euler angles in 0..360, so the sum is never negative and the head stays
        // at 0 while the pip flies.
        auto wrap = [](float a) {
            // fmod keeps the sign, so -30 stays -30 and needs the extra turn to become 330.
            a = std::fmod(a, 360.0f);
            return a < 0 ? a + 360 : a;
        };
        float angle = std::clamp((wrap(relative.z) + wrap(parentRot.z)) * 0.5f, -360.0f, 0.0f);
        if (RigBone* head = Find(pose, HeadBone)) head->rotation = angle;
    }
    // The rotation replaces the animated one. The front limb swings further than the back one,
    // which keeps the pair apart: at 30 with an offset of 10, the back arm stands at 20 and the
    // front arm at 22.
    const float r = pip.NewRotation;
    if (ArmAnimation) {
        if (RigBone* b = Find(pose, UpperArm_Back)) b->rotation = ArmAnimationOffset + r / 3;
        if (RigBone* b = Find(pose, UpperArm_Front)) b->rotation = ArmAnimationOffset + r / 2.5f;
    }
    if (LegAnimation) {
        // Legs follow less than arms: a rotation of 32 turns the back leg by 8 and the front leg
        // by 10, before the offset.
        if (RigBone* b = Find(pose, UpperLeg_Back)) b->rotation = LegAnimationOffset + r * 0.25f;
        if (RigBone* b = Find(pose, UpperLeg_Front)) b->rotation = LegAnimationOffset + r / 3.2f;
    }
}
