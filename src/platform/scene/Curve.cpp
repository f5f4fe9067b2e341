/*
 * Interpolates a value over time through keys joined by cubic Hermite segments, and reads and
 * writes such curves as content. Load builds a Curve from a list of keys and computes the tangents
 * where the file leaves them out. Evaluate relies on the keys being in order of time, which Load
 * enforces.
 */
#include "platform/Curve.h"

#include <cmath>

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The checks above leave time strictly between the first and last key, so the scan stops in
    // range. Keys may share a time: the first of them gives the value at that time, the last one
    // starts what follows, which makes a jump.
    size_t i = 1;
    while (_keys[i].time < time) ++i;
    const Keyframe& a = _keys[i - 1];
    const Keyframe& b = _keys[i];
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    // With keys (0, 0) and (2, 10) and slopes of 5, time 1 gives t = 0.5 and weights 0.5, 0.125,
    // 0.5 and -0.125: the tangent terms cancel and the result is 5.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void Codec<Curve>::Load(Curve* dst, const DataNode& n, LoadContext&) {
    const DataNode* keys = &n;
    if (n.IsMap()) {
        keys = n.Find("keys");
        if (!keys) codec::Expected(n, "keys: [[time, value], ...]");
    }
    if (!keys->IsList()) codec::Expected(n, "a list of [time, value] keys");
    std::vector<Keyframe> out;
    bool tangentsGiven = true;
    for (const auto& k : keys->Items()) {
        if (!k.IsList() || (k.Items().size() != 2 && k.Items().size() != 4))
            codec::Expected(k, "[time, value] or [time, value, inTangent, outTangent]");
        Keyframe f;
        f.time = static_cast<float>(codec::ParseNumber(k.Items()[0]));
        f.value = static_cast<float>(codec::ParseNumber(k.Items()[1]));
        if (k.Items().size() == 4) {
            f.inTangent = static_cast<float>(codec::ParseNumber(k.Items()[2]));
            f.outTangent = static_cast<float>(codec::ParseNumber(k.Items()[3]));
        } else {
            // One key without tangents is enough to have them computed for the whole curve, given
            // ones included.
            tangentsGiven = false;
        }
        if (!out.empty() && f.time < out.back().time) codec::Expected(k, "keys in order of time");
        out.push_back(f);
    }
    if (!tangentsGiven) {
        // Smooth through the keys; the ends are flat.
        for (size_t i = 0; i < out.size(); ++i) {
            float slope = 0;
            // For keys (0, 0), (1, 4) and (3, 6) the middle slope is (6 - 0) / 3 = 2.
            if (i > 0 && i + 1 < out.size()) {
                float dt = out[i + 1].time - out[i - 1].time;
                slope = dt > 0 ? (out[i + 1].value - out[i - 1].value) / dt : 0;
            } else if (out.size() == 2) {
                // Two keys alone make a straight line rather than flat ends.
                float dt = out[1].time - out[0].time;
                slope = dt > 0 ? (out[1].value - out[0].value) / dt : 0;
            }
            out[i].inTangent = out[i].outTangent = slope;
        }
    }
    *dst = Curve(std::move(out));
}

std::string Codec<Curve>::Text(const Curve* c) {
    std::string s = "[";
    for (size_t i = 0; i < c->Keys().size(); ++i)
        s += fmt::format("{}[{}, {}]", i ? ", " : "", codec::FormatNumber(c->Keys()[i].time),
                         codec::FormatNumber(c->Keys()[i].value));
    return s + "]";
}
