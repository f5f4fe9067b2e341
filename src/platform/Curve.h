#pragma once
// Keyframed float curves authored in content: [[time, value], ...] with smooth (Hermite) segments,
// or {keys: [[t, v, inTangent, outTangent], ...]} with tangents given. Evaluated outside the keys it
// holds the end values.
#include <vector>

#include "platform/Type.h"

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}
    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys) { _keys = std::move(keys); }

private:
    std::vector<Keyframe> _keys;
};

template <>
struct Codec<Curve> {
    static constexpr const char* Name = "curve";
    static void Load(Curve* dst, const DataNode& n, LoadContext& ctx);
    static void Copy(Curve* dst, const Curve* src, CopyContext&) { *dst = *src; }
    static std::string Text(const Curve* c);
};
