#pragma once
// Chooses the looping clip of a town pip from four state flags. The town's movement and the leaves of
// its behaviour tree set the flags by message ("IsSitting", "IsFlying", "IsSleeping", each with one
// bool; "FlipX" turns the figure), so neither needs to know this type.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Animator;
class RigAnimation;
class SkeletalRig;

class CharacterAnimation : public SceneComponent {
public:
    static void Describe(Type<CharacterAnimation>& type);

    void IsSitting(bool value);
    void IsFlying(bool value);
    void IsCarrying(bool value);
    void IsSleeping(bool value);
    /// Clears all four flags, whatever `value` says.
    void IsSelected(bool value);
    /// Mirrors the figure when `left`; the clip stays.
    void FlipX(bool left);
    /// Plays the clip the flags choose on track 0, looping, also when it is already playing: sitting,
    /// else sleeping, else flying or carrying (carrying wins), else idle.
    void AnimationState();
    /// The clip the flags choose now.
    const std::string& ChosenAnimation() const;

    Ref<Animator> animator;  // kept for content; the rig plays the clips
    std::string sitAnimationName = "land";
    std::string flyAnimationName = "fly";
    std::string flyCarryAnimationName = "holdItem";
    std::string idleAnimationName = "wait";
    std::string sleepAnimationName = "locked";
    /// Found on this object or below when the first clip is chosen.
    Ref<RigAnimation> rigAnimation;
    bool isSitting = false, isFlying = false, isCarrying = false, isSleeping = false;

private:
    SkeletalRig* Skeleton();
};
