#include "platform/terrain/EarClipper.h"

#include <cmath>

namespace {
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Inside or on the border of the anticlockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}
}  // namespace

bool EarClipper::Triangulate(const std::vector<Vec2>& v, std::vector<uint32_t>& triangles) {
    size_t n = v.size();
    if (n < 3) return false;
    float scale = 0;
    for (Vec2 p : v) scale = std::max({scale, std::fabs(p.x), std::fabs(p.y)});
    // Areas below this count as none: relative to the size, as float loses digits far from 0.
    const float eps = std::max(scale, 1.0f) * std::max(scale, 1.0f) * 1e-7f;
    std::vector<uint32_t> prev(n), next(n);
    for (size_t i = 0; i < n; ++i) {
        prev[i] = uint32_t((i + n - 1) % n);
        next[i] = uint32_t((i + 1) % n);
    }
    auto isEar = [&](uint32_t b) {
        uint32_t a = prev[b], c = next[b];
        Vec2 pa = v[a], pb = v[b], pc = v[c];
        if (Cross(pa, pb, pc) <= eps) return false;
        for (uint32_t p = next[c]; p != a; p = next[p]) {
            Vec2 q = v[p];
            // The two ends of a cut sit on corners of the ear itself; they do not block it.
            if (q == pa || q == pb || q == pc) continue;
            if (InTriangle(q, pa, pb, pc, eps)) return false;
        }
        return true;
    };
    bool clean = true;
    size_t left = n;
    uint32_t at = 0;
    size_t misses = 0;
    while (left > 3) {
        if (isEar(at)) {
            triangles.insert(triangles.end(), {prev[at], at, next[at]});
        } else if (++misses < left) {
            at = next[at];
            continue;
        } else {
            // No ear in a whole round: drop a corner without area if there is one, else clip a
            // convex corner regardless (the outline crosses itself) so that this always ends.
            uint32_t pick = at, convex = UINT32_MAX;
            bool flat = false;
            for (size_t k = 0; k < left; ++k, pick = next[pick]) {
                float c = Cross(v[prev[pick]], v[pick], v[next[pick]]);
                if (std::fabs(c) <= eps) {
                    flat = true;
                    break;
                }
                if (c > 0 && convex == UINT32_MAX) convex = pick;
            }
            if (!flat) {
                clean = false;
                if (convex != UINT32_MAX) pick = convex;
                triangles.insert(triangles.end(), {prev[pick], pick, next[pick]});
            }
            at = pick;
        }
        misses = 0;
        next[prev[at]] = next[at];
        prev[next[at]] = prev[at];
        at = prev[at];
        --left;
    }
    if (Cross(v[prev[at]], v[at], v[next[at]]) > eps)
        triangles.insert(triangles.end(), {prev[at], at, next[at]});
    return clean;
}
