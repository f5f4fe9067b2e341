#include "platform/terrain/TerrainCurve.h"

#include <algorithm>
#include <cmath>

namespace {
// Knot spacing of the centripetal curve: the square root of the distance. The floor keeps the
// spacing non-zero where a mirrored end point meets its neighbour.
float Knot(Vec2 a, Vec2 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

Vec2 Lerp(Vec2 a, Vec2 b, float ta, float tb, float t) { return (a * (tb - t) + b * (t - ta)) / (tb - ta); }

// The point at `u` (0..1) of the span from p1 to p2.
Vec2 SpanPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    float t0 = 0, t1 = t0 + Knot(p0, p1), t2 = t1 + Knot(p1, p2), t3 = t2 + Knot(p2, p3);
    float t = t1 + (t2 - t1) * u;
    Vec2 a1 = Lerp(p0, p1, t0, t1, t), a2 = Lerp(p1, p2, t1, t2, t), a3 = Lerp(p2, p3, t2, t3, t);
    Vec2 b1 = Lerp(a1, a2, t0, t2, t), b2 = Lerp(a2, a3, t1, t3, t);
    return Lerp(b1, b2, t1, t2, t);
}

float SegmentDistance(Vec2 a, Vec2 b, Vec2 p) {
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

void TerrainCurve::Smooth(const std::vector<Vec2>& points, bool closed, int steps, std::vector<Vec2>& out) {
    out.clear();
    std::vector<Vec2> p;
    p.reserve(points.size());
    for (Vec2 q : points)
        if (std::isfinite(q.x) && std::isfinite(q.y) && (p.empty() || glm::length(q - p.back()) >= kMinPiece))
            p.push_back(q);
    if (closed && p.size() > 1 && glm::length(p.front() - p.back()) < kMinPiece) p.pop_back();
    size_t n = p.size();
    if (n < 2) {
        out = p;
        return;
    }
    steps = std::max(steps, 1);
    auto at = [&](long i) -> Vec2 {
        if (closed) return p[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
        // Mirrored beyond the ends, so the curve leaves each end along its first span.
        if (i < 0) return 2.0f * p[0] - p[1];
        if (i >= long(n)) return 2.0f * p[n - 1] - p[n - 2];
        return p[static_cast<size_t>(i)];
    };
    long spans = closed ? long(n) : long(n) - 1;
    auto keep = [&](Vec2 q) {
        if (out.empty() || glm::length(q - out.back()) >= kMinPiece) out.push_back(q);
    };
    for (long i = 0; i < spans; ++i) {
        Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        out.push_back(p1);  // the authored points always stay on the outline
        for (int s = 1; s < steps; ++s) keep(SpanPoint(p0, p1, p2, p3, float(s) / float(steps)));
        // A curve point that crowds the next authored point goes rather than the authored point.
        while (out.size() > 1 && glm::length(out.back() - p2) < kMinPiece && !(out.back() == p1))
            out.pop_back();
    }
    if (!closed) out.push_back(p[n - 1]);
}

float TerrainCurve::DistanceToPath(const std::vector<Vec2>& points, bool closed, Vec2 p) {
    if (points.empty()) return INFINITY;
    if (points.size() == 1) return glm::length(p - points[0]);
    float best = INFINITY;
    size_t n = points.size(), segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i)
        best = std::min(best, SegmentDistance(points[i], points[(i + 1) % n], p));
    return best;
}
