/*
 * Samples keyed position, rotation and scale and sets them on an object. Sampling and End both
 * rely on keys in time order, which Problem checks.
 */
#include "platform/animation/timeline/TransformCurve.h"

#include <algorithm>

#include "platform/SceneObject.h"

Vec3 SampleTransformKeys(const std::vector<TransformKey>& keys, float time) {
    if (keys.empty()) return Vec3(0);
    // Finds the first key later than the time, so exactly on a key that key's value counts. Keys 0
    // at 0 and 10 at 2 give 2.5 at 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TransformKey& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const TransformKey& a = *(next - 1);
    const TransformKey& b = *next;
    if (a.stepped || b.time <= a.time) return a.value;
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

SceneObject* FindBelow(SceneObject& owner, const std::string& path) {
    if (path.empty() || path == ".") return &owner;
    return owner.Find(path);
}

void TransformCurve::Apply(SceneObject& object, float time) const {
    // Empty channels are skipped because sampling them gives 0, which would shrink the scale to
    // nothing.
    if (!position.empty()) object.SetLocalPosition(SampleTransformKeys(position, time));
    if (!rotation.empty()) object.SetLocalEuler(SampleTransformKeys(rotation, time));
    if (!scale.empty()) object.SetLocalScale(SampleTransformKeys(scale, time));
}

float TransformCurve::End() const {
    float end = 0;
    for (const auto* keys : {&position, &rotation, &scale})
        if (!keys->empty()) end = std::max(end, keys->back().time);
    return end;
}

std::string TransformCurve::Problem() const {
    for (const auto* keys : {&position, &rotation, &scale})
        for (size_t i = 0; i < keys->size(); ++i) {
            if ((*keys)[i].time < 0) return "a key's time is 0 or more";
            // Equal times are allowed and make a jump, the later key winning from that time on.
            if (i > 0 && (*keys)[i].time < (*keys)[i - 1].time) return "keys must run forward in time";
        }
    return {};
}
