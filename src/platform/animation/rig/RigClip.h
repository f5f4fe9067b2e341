#pragma once
// A clip: keyed bone and slot values over time, and named events along the way.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/rig/RigCurve.h"

class RigPose;

/// `curve` shapes the way from this key to the next one.
template <class V>
struct RigKey {
    float time = 0;  // seconds from the start of the clip
    V value{};
    RigCurve curve;
};

/// Rotation keys are degrees added to the bone's setup rotation, translation keys are added to its setup
/// position and scale keys multiply its setup scale, so one clip suits rigs of other proportions.
struct RigBoneKeys {
    int bone = -1;
    std::vector<RigKey<float>> rotate;
    std::vector<RigKey<Vec2>> translate;
    std::vector<RigKey<Vec2>> scale;
};

/// Attachment keys hold an attachment name (empty shows nothing) and always step. Colours are absolute.
struct RigSlotKeys {
    int slot = -1;
    std::vector<RigKey<std::string>> attachment;
    std::vector<RigKey<Color>> color;
};

struct RigEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

/// How strongly a clip is laid over what the pose holds already.
struct RigBlend {
    float alpha = 1;
    bool attachments = true;
    // Values that `shared` keys as well are laid with `sharedAlpha` instead: while one clip mixes into
    // the next, the outgoing clip is laid fully under whatever the incoming clip will cover, so the pose
    // does not sag towards the setup pose halfway through the mix.
    const class RigClip* shared = nullptr;
    float sharedAlpha = 1;
};

class RigClip {
public:
    enum Channel : std::uint8_t { Rotate = 1, Translate = 2, Scale = 4, Attachment = 8, Tint = 16 };

    std::string name;
    float duration = 0;  // seconds; the last key's time unless given longer
    std::vector<RigBoneKeys> bones;
    std::vector<RigSlotKeys> slots;
    std::vector<RigEvent> events;  // by time

    /// Call once the keys are in: sorts the events and notes which bone and slot channels are keyed.
    void Finish(int boneCount, int slotCount);
    bool KeysBone(int bone, Channel channel) const;
    bool KeysSlot(int slot, Channel channel) const;

    /// Lays the clip's values at `time` (seconds, within 0..duration) over the pose's local values.
    void Apply(RigPose& pose, float time, const RigBlend& blend = {}) const;

private:
    std::vector<std::uint8_t> _boneChannels;
    std::vector<std::uint8_t> _slotChannels;
};

/// The value of a run of keys at `time`: held before the first key and after the last.
float SampleKeys(const std::vector<RigKey<float>>& keys, float time);
Vec2 SampleKeys(const std::vector<RigKey<Vec2>>& keys, float time);
Color SampleKeys(const std::vector<RigKey<Color>>& keys, float time);
/// The attachment name of the key in force at `time`; null before the first key.
const std::string* SampleAttachment(const std::vector<RigKey<std::string>>& keys, float time);
/// Turns `from` towards `to` the short way round, in degrees.
float LerpAngle(float from, float to, float t);
