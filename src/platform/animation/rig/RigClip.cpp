/*
 * Samples keyed values at a time and lays them over a pose. Finish must run once the keys are in,
 * because it fills the channel bits that KeysBone and KeysSlot answer from. Apply asks those
 * questions of another clip, the one in the blend's `shared`, to pick between two strengths for
 * each channel.
 */
#include "platform/animation/rig/RigClip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/rig/RigPose.h"

namespace {
// Index of the last key at or before `time`, or -1 before the first.
template <class V>
int KeyAt(const std::vector<RigKey<V>>& keys, float time) {
    // Needs keys in time order. With keys at 0, 1 and 2, time 1 gives index 1, time 0.5 gives 0
    // and a time below 0 gives -1. Of several keys at one time the last is found.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const RigKey<V>& key) { return t < key.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

template <class V>
V Sample(const std::vector<RigKey<V>>& keys, float time, V fallback) {
    if (keys.empty()) return fallback;
    int at = KeyAt(keys, time);
    if (at < 0) return keys.front().value;
    if (at + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const RigKey<V>& a = keys[at];
    const RigKey<V>& b = keys[at + 1];
    float span = b.time - a.time;
    // Keeps the division below from a zero or negative span.
    if (span <= 0) return b.value;
    // The curve belongs to the earlier key. Linear keys of 0 at 1 s and 10 at 3 s, sampled at 1.5
    // s, give a fraction of 0.25 and a value of 2.5.
    float f = a.curve.Ease((time - a.time) / span);
    return a.value + (b.value - a.value) * f;
}
}  // namespace

float SampleKeys(const std::vector<RigKey<float>>& keys, float time) { return Sample(keys, time, 0.0f); }
Vec2 SampleKeys(const std::vector<RigKey<Vec2>>& keys, float time) { return Sample(keys, time, Vec2(0)); }
Color SampleKeys(const std::vector<RigKey<Color>>& keys, float time) {
    return Sample(keys, time, Colors::White);
}

const std::string* SampleAttachment(const std::vector<RigKey<std::string>>& keys, float time) {
    int at = KeyAt(keys, time);
    return at < 0 ? nullptr : &keys[at].value;
}

float LerpAngle(float from, float to, float t) {
    // The remainder lies within -180..180: from 350 to 10 the difference of -340 becomes 20, so
    // halfway is 360. The result is not wrapped back into one turn.
    float delta = std::remainder(to - from, 360.0f);
    return from + delta * t;
}

void RigClip::Finish(int boneCount, int slotCount) {
    // Stable, so events at the same time keep the order they were added in.
    std::stable_sort(events.begin(), events.end(),
                     [](const RigEvent& a, const RigEvent& b) { return a.time < b.time; });
    _boneChannels.assign(std::max(boneCount, 0), 0);
    _slotChannels.assign(std::max(slotCount, 0), 0);
    float last = 0;
    for (const RigBoneKeys& keys : bones) {
        if (keys.bone < 0 || keys.bone >= boneCount) continue;
        // Bits are merged, so two entries for the same bone add up. Taking the back key's time as
        // the latest relies on sorted keys.
        std::uint8_t& bits = _boneChannels[keys.bone];
        if (!keys.rotate.empty()) bits |= Rotate, last = std::max(last, keys.rotate.back().time);
        if (!keys.translate.empty()) bits |= Translate, last = std::max(last, keys.translate.back().time);
        if (!keys.scale.empty()) bits |= Scale, last = std::max(last, keys.scale.back().time);
    }
    for (const RigSlotKeys& keys : slots) {
        if (keys.slot < 0 || keys.slot >= slotCount) continue;
        std::uint8_t& bits = _slotChannels[keys.slot];
        if (!keys.attachment.empty()) bits |= Attachment, last = std::max(last, keys.attachment.back().time);
        if (!keys.color.empty()) bits |= Tint, last = std::max(last, keys.color.back().time);
    }
    for (const RigEvent& event : events) last = std::max(last, event.time);
    // A given duration can lengthen the clip but not cut off keys: with a last key at 1.2, a
    // duration of 2 stays and a duration of 1 becomes 1.2.
    duration = std::max(duration, last);
}

bool RigClip::KeysBone(int bone, Channel channel) const {
    return bone >= 0 && bone < static_cast<int>(_boneChannels.size()) && (_boneChannels[bone] & channel);
}

bool RigClip::KeysSlot(int slot, Channel channel) const {
    return slot >= 0 && slot < static_cast<int>(_slotChannels.size()) && (_slotChannels[slot] & channel);
}

void RigClip::Apply(RigPose& pose, float time, const RigBlend& blend) const {
    auto alphaFor = [&](bool sharedKeys) { return sharedKeys ? blend.sharedAlpha : blend.alpha; };
    for (const RigBoneKeys& keys : bones) {
        RigBone* bone = pose.Bone(keys.bone);
        if (!bone) continue;
        const RigBoneData& setup = bone->Data();
        if (!keys.rotate.empty()) {
            float a = alphaFor(blend.shared && blend.shared->KeysBone(keys.bone, Rotate));
            float target = setup.rotation + SampleKeys(keys.rotate, time);
            // At full strength the target is assigned outright, so the angle does not depend on
            // what the pose held: turning from 350 to 10 through LerpAngle would leave 370.
            bone->rotation = a >= 1 ? target : LerpAngle(bone->rotation, target, a);
        }
        if (!keys.translate.empty()) {
            float a = alphaFor(blend.shared && blend.shared->KeysBone(keys.bone, Translate));
            Vec2 target = setup.position + SampleKeys(keys.translate, time);
            // Moves part of the way from what the pose holds: at strength 0.25, x goes from 10
            // towards 20 and lands on 12.5.
            bone->position += (target - bone->position) * a;
        }
        if (!keys.scale.empty()) {
            float a = alphaFor(blend.shared && blend.shared->KeysBone(keys.bone, Scale));
            Vec2 target = setup.scale * SampleKeys(keys.scale, time);
            bone->scale += (target - bone->scale) * a;
        }
    }
    for (const RigSlotKeys& keys : slots) {
        RigSlot* slot = pose.Slot(keys.slot);
        if (!slot) continue;
        if (!keys.color.empty()) {
            float a = alphaFor(blend.shared && blend.shared->KeysSlot(keys.slot, Tint));
            slot->_shownColor += (SampleKeys(keys.color, time) - slot->_shownColor) * a;
        }
        // A name cannot be mixed, so attachments are switched whole or not at all. Before the
        // first key the slot keeps what it shows.
        if (blend.attachments && !keys.attachment.empty()) {
            if (const std::string* name = SampleAttachment(keys.attachment, time))
                pose.ShowAttachment(keys.slot, *name);
        }
    }
}
