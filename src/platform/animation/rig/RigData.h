#pragma once
// A rig as authored: the bone tree, the slots in draw order, skins and clips. Shared read-only by every
// pose and player made from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/rig/RigClip.h"
#include "platform/animation/rig/RigSkin.h"

struct RigBoneData {
    std::string name;
    int parent = -1;  // always before the bone itself, so one pass in order computes the world
    Vec2 position{0};
    float rotation = 0;  // degrees, anticlockwise
    Vec2 scale{1};
    float length = 0;  // rig units along the bone's x axis; for tools and attachments that follow it
};

enum class RigBlendMode : std::uint8_t { Normal, Additive, Multiply };

struct RigSlotData {
    std::string name;
    int bone = 0;
    Color color = Colors::White;
    std::string attachment;  // shown in the setup pose; empty shows nothing
    RigBlendMode blend = RigBlendMode::Normal;
};

class RigData {
public:
    static constexpr const char* DefaultSkinName = "default";

    std::string name;      // the file it came from, for messages
    std::string atlas;     // the atlas its sprites come from
    std::string material;  // what its attachments draw with unless they name their own
    std::vector<RigBoneData> bones;
    std::vector<RigSlotData> slots;
    std::vector<std::shared_ptr<const RigSkin>> skins;
    std::vector<RigClip> clips;

    struct Mix {
        std::string from, to;
        float duration = 0;
    };
    float defaultMix = 0;  // seconds one clip takes to blend into the next on a track
    std::vector<Mix> mixes;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const RigClip* FindClip(std::string_view clipName) const;
    std::shared_ptr<const RigSkin> FindSkin(std::string_view skinName) const;
    /// The skin named "default"; every rig has one, possibly empty.
    std::shared_ptr<const RigSkin> DefaultSkin() const;
    float MixDuration(const RigClip* from, const RigClip* to) const;
    /// Finishes each clip against the bone and slot counts; the loader does this, hand-built data must.
    void Finish();
};
