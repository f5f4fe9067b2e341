/*
 * Builds a skeleton's pose from its base, the player's clips and then world values, in that order
 * on each update.
 */
#include "platform/SkeletalRig.h"

void SkeletalRig::Reset(std::shared_ptr<const RigData> data) {
    _player.Reset(data);
    _pose.Reset(std::move(data));
}

void SkeletalRig::Update(float seconds) {
    if (!HasData()) return;
    _player.Update(seconds);
    _pose.ResetToBase();
    _player.Apply(_pose);
    // Raised after the clips are applied and before world values are worked out from the local
    // pose.
    localPoseUpdated.Raise(_pose);
    _pose.UpdateWorld();
}

const RigClip* SkeletalRig::FindClip(std::string_view name) const {
    return HasData() ? Data()->FindClip(name) : nullptr;
}

bool SkeletalRig::SetSkin(std::string_view name) {
    auto skin = HasData() ? Data()->FindSkin(name) : nullptr;
    if (!skin) return false;
    _pose.SetSkin(std::move(skin));
    return true;
}
