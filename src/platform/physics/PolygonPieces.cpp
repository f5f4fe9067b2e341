#include "platform/physics/PolygonPieces.h"

#include <cmath>

namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Corners closer than this, or bends flatter than this, count as one (world units).
constexpr float kWeld = 1e-3f;

std::vector<Vec2> Cleaned(const std::vector<Vec2>& in) {
    std::vector<Vec2> out;
    for (Vec2 p : in)
        if (out.empty() || glm::distance(out.back(), p) > kWeld) out.push_back(p);
    while (out.size() > 1 && glm::distance(out.front(), out.back()) <= kWeld) out.pop_back();
    // Drop collinear corners (and spikes that double back) until none is left; each may expose another.
    bool changed = true;
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            Vec2 prev = out[(i + out.size() - 1) % out.size()];
            Vec2 next = out[(i + 1) % out.size()];
            Vec2 e1 = out[i] - prev, e2 = next - out[i];
            float scale = glm::length(e1) * glm::length(e2);
            if (std::fabs(Cross(e1, e2)) <= 1e-6f * scale) {
                out.erase(out.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return out;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so that a touching reflex corner blocks the ear.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Joins two counter-clockwise pieces that share the edge a->b in `first` (b->a in `second`).
bool TryMerge(const std::vector<Vec2>& first, const std::vector<Vec2>& second, int maxCorners,
              std::vector<Vec2>& merged) {
    size_t n = first.size(), m = second.size();
    if (static_cast<int>(n + m - 2) > maxCorners) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = first[i], b = first[(i + 1) % n];
        for (size_t j = 0; j < m; ++j) {
            if (second[j] != b || second[(j + 1) % m] != a) continue;
            merged.clear();
            // first from b round to a, then second from a round to b, without repeating a and b.
            for (size_t k = 0; k < n; ++k) merged.push_back(first[(i + 1 + k) % n]);
            for (size_t k = 2; k < m; ++k) merged.push_back(second[(j + k) % m]);
            return PolygonPieces::IsConvex(merged);
        }
    }
    return false;
}
}  // namespace

namespace PolygonPieces {
float DoubleArea(const std::vector<Vec2>& corners) {
    float sum = 0;
    for (size_t i = 0; i < corners.size(); ++i) sum += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return sum;
}

bool IsConvex(const std::vector<Vec2>& ccw) {
    if (ccw.size() < 3) return false;
    for (size_t i = 0; i < ccw.size(); ++i) {
        Vec2 a = ccw[i], b = ccw[(i + 1) % ccw.size()], c = ccw[(i + 2) % ccw.size()];
        if (Cross(b - a, c - b) <= 0) return false;
    }
    return true;
}

bool Split(const std::vector<Vec2>& outline, int maxCorners, std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> ring = Cleaned(outline);
    if (ring.size() < 3) return false;
    if (DoubleArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    if (static_cast<int>(ring.size()) <= maxCorners && IsConvex(ring)) {
        pieces.push_back(ring);
        return true;
    }

    std::vector<std::vector<Vec2>> triangles;
    std::vector<Vec2> left = ring;
    while (left.size() > 3) {
        bool found = false;
        size_t n = left.size();
        for (size_t i = 0; i < n && !found; ++i) {
            Vec2 a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
            if (Cross(b - a, c - b) <= 0) continue;
            bool blocked = false;
            for (size_t k = 0; k < n && !blocked; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                Vec2 p = left[k];
                if (p == a || p == b || p == c) continue;
                blocked = InsideTriangle(p, a, b, c);
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<long>(i));
            found = true;
        }
        if (!found) {
            pieces = std::move(triangles);
            return false;
        }
    }
    if (Cross(left[1] - left[0], left[2] - left[1]) > 0) triangles.push_back(left);

    // Greedy merge of neighbours; fewer pieces mean fewer inner seams to snag on.
    pieces = std::move(triangles);
    std::vector<Vec2> merged;
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < pieces.size() && !changed; ++i)
            for (size_t j = i + 1; j < pieces.size() && !changed; ++j)
                if (TryMerge(pieces[i], pieces[j], maxCorners, merged)) {
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    changed = true;
                }
    }
    return true;
}
}  // namespace PolygonPieces
