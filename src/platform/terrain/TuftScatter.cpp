/*
 * Walks the outline once per rule, dropping spots at jittered distances along the pieces whose
 * slope the rule accepts. Each rule has its own generator, seeded from the seed and its index, so
 * editing one rule leaves the others' spots in place.
 */
#include "platform/terrain/TuftScatter.h"

#include <algorithm>
#include <cmath>

#include "platform/terrain/EdgeStrip.h"

namespace {
// A generator of its own: the game's shared one must not shift whenever a terrain is rebuilt.
struct Scatter {
    uint64_t state;
    float Next() {
        state += 0x9e3779b97f4a7c15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // A float holds 24 bits exactly, so the largest result stays below 1.
        return float(z >> 40) / float(1ull << 24);  // [0, 1)
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};
}  // namespace

float TuftScatter::Slope(Vec2 a, Vec2 b) {
    Vec2 n = EdgeStrip::AirNormal(a, b);
    // Clamped because rounding can push n.y just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(n.y, -1.0f, 1.0f)));
}

void TuftScatter::Place(const std::vector<Vec2>& edge, bool closed, const std::vector<TuftRule>& rules,
                        uint32_t seed, std::vector<TuftSpot>& out) {
    out.clear();
    size_t n = edge.size();
    if (n < 2) return;
    size_t segments = closed ? n : n - 1;
    for (size_t r = 0; r < rules.size(); ++r) {
        const TuftRule& rule = rules[r];
        // Written negated so that a NaN density is skipped too.
        if (!(rule.density > 0)) continue;
        Scatter rng{(uint64_t(seed) << 32) ^ (r * 0x2545f4914f6cdd1dull)};
        float spacing = 1.0f / rule.density;
        // Distance to the next tuft, counted only along pieces where this kind grows.
        float next = rng.Range(0.0f, spacing);
        for (size_t i = 0; i < segments; ++i) {
            Vec2 a = edge[i], b = edge[(i + 1) % n];
            float length = glm::length(b - a);
            if (length <= 0) continue;
            float slope = Slope(a, b);
            if (slope < rule.minSlope || slope > rule.maxSlope) continue;
            Vec2 normal = EdgeStrip::AirNormal(a, b);
            float at = next;
            while (at < length) {
                float scale =
                    rng.Range(std::min(rule.minScale, rule.maxScale), std::max(rule.minScale, rule.maxScale));
                out.push_back({a + (b - a) * (at / length), normal, scale, int(r)});
                at += spacing * rng.Range(0.5f, 1.5f);
            }
            // Carries the remainder over: with spacing 2, a tuft at 1 and a jitter of 1.25, the
            // next falls at 3.5, so on a piece 3 long 0.5 is left.
            next = at - length;
        }
    }
}
