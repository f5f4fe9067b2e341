/*
 * Looks up the parts of a rig by name with linear scans in which the first match wins, and
 * completes the data once it is filled.
 */
#include "platform/animation/rig/RigData.h"

int RigData::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int RigData::FindSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into `clips`, so adding or removing clips can leave it dangling.
const RigClip* RigData::FindClip(std::string_view clipName) const {
    for (const RigClip& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

std::shared_ptr<const RigSkin> RigData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins)
        if (skin->Name() == skinName) return skin;
    return nullptr;
}

std::shared_ptr<const RigSkin> RigData::DefaultSkin() const { return FindSkin(DefaultSkinName); }

float RigData::MixDuration(const RigClip* from, const RigClip* to) const {
    if (!from || !to) return defaultMix;
    // Pairs are directed: an entry from walk to run does not cover run to walk.
    for (const Mix& mix : mixes)
        if (mix.from == from->name && mix.to == to->name) return mix.duration;
    return defaultMix;
}

void RigData::Finish() {
    // Gives DefaultSkin something to find even when the rig defines no such skin.
    if (!DefaultSkin()) skins.insert(skins.begin(), std::make_shared<RigSkin>(DefaultSkinName));
    for (RigClip& clip : clips) clip.Finish(static_cast<int>(bones.size()), static_cast<int>(slots.size()));
}
