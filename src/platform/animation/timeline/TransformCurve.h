#pragma once
// Keyed moves of one object, shared by timelines and animators.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Type.h"

class SceneObject;

struct TransformKey {
    static void Describe(Type<TransformKey>& type) { type.FIELD(time).FIELD(value).FIELD(stepped); }
    float time = 0;        // seconds
    Vec3 value{0};         // position, Euler degrees or scale
    bool stepped = false;  // hold until the next key instead of moving towards it
};

/// Local position, rotation and scale of the object at `target` (a path below the owner; empty or "."
/// is the owner itself). A channel without keys is left alone.
struct TransformCurve {
    static void Describe(Type<TransformCurve>& type) {
        type.FIELD(target).FIELD(position).FIELD(rotation).FIELD(scale);
    }
    std::string target;
    std::vector<TransformKey> position;
    std::vector<TransformKey> rotation;
    std::vector<TransformKey> scale;

    void Apply(SceneObject& object, float time) const;
    /// The time of the last key.
    float End() const;
    /// Empty when sound, else what is wrong.
    std::string Problem() const;
};

/// The keys' value at `time`: held before the first and after the last.
Vec3 SampleTransformKeys(const std::vector<TransformKey>& keys, float time);
/// The object a path names from `owner`: empty or "." is the owner.
SceneObject* FindBelow(SceneObject& owner, const std::string& path);
