/*
 * Keeps four independent state flags and plays the clip they add up to. Each setter stores its
 * flag and calls AnimationState, which takes the clip from ChosenAnimation and plays it on the rig
 * that Skeleton finds.
 */
#include "hub/towns/rig/CharacterAnimation.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

void CharacterAnimation::Describe(Type<CharacterAnimation>& type) {
    type.FIELD(animator).FIELD(sitAnimationName).FIELD(flyAnimationName).FIELD(flyCarryAnimationName);
    type.FIELD(idleAnimationName).FIELD(sleepAnimationName).FIELD(rigAnimation);
    type.FIELD(isSitting).FIELD(isFlying).FIELD(isCarrying).FIELD(isSleeping);
    type.ACTION(IsSitting).ACTION(IsFlying).ACTION(IsCarrying).ACTION(IsSleeping).ACTION(IsSelected);
    type.ACTION(FlipX).ACTION(AnimationState);
}

SkeletalRig* CharacterAnimation::Skeleton() {
    // Searched for again on each call until a rig is found, then kept.
    if (!rigAnimation) rigAnimation = Object().GetComponentInChildren<RigAnimation>(true);
    RigAnimation* rig = rigAnimation.Get();
    return rig ? &rig->Rig() : nullptr;
}

void CharacterAnimation::IsSitting(bool value) {
    isSitting = value;
    AnimationState();
}

void CharacterAnimation::IsFlying(bool value) {
    isFlying = value;
    AnimationState();
}

void CharacterAnimation::IsCarrying(bool value) {
    isCarrying = value;
    AnimationState();
}

void CharacterAnimation::IsSleeping(bool value) {
    isSleeping = value;
    AnimationState();
}

void CharacterAnimation::IsSelected(bool) {
    isSitting = isFlying = isCarrying = isSleeping = false;
    AnimationState();
}

void CharacterAnimation::FlipX(bool left) {
    if (SkeletalRig* rig = Skeleton()) rig->SetFlipX(left);
}

// Several flags may be set at once, so the order of the tests decides. With isSitting and isFlying
// both true the sit clip plays; once isSitting is cleared the fly clip follows, without isFlying
// being sent again.
const std::string& CharacterAnimation::ChosenAnimation() const {
    if (isSitting) return sitAnimationName;
    if (isSleeping) return sleepAnimationName;
    // Carrying without flying still plays the carrying clip.
    if (isFlying || isCarrying) return isCarrying ? flyCarryAnimationName : flyAnimationName;
    return idleAnimationName;
}

void CharacterAnimation::AnimationState() {
    // Besides testing for a rig, this call fills rigAnimation, which the next line dereferences.
    if (!Skeleton()) return;
    rigAnimation->Play(0, ChosenAnimation(), true);
}
