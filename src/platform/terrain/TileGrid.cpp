#include "platform/terrain/TileGrid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// A convex piece has at most 3 + 4 corners after four cuts by a tile's sides.
constexpr int kMaxCorners = 8;
using Piece = std::array<Vec2, kMaxCorners>;

// Keeps the side of the line where axis `axis` of a point is >= limit (keepAbove) or <= limit.
int ClipAxis(const Piece& in, int count, int axis, float limit, bool keepAbove, Piece& out) {
    int made = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 a = in[i], b = in[(i + 1) % count];
        float da = keepAbove ? a[axis] - limit : limit - a[axis];
        float db = keepAbove ? b[axis] - limit : limit - b[axis];
        if (da >= 0 && made < kMaxCorners) out[made++] = a;
        if ((da >= 0) != (db >= 0) && made < kMaxCorners) {
            float t = da / (da - db);
            Vec2 p = a + (b - a) * t;
            p[axis] = limit;  // exactly on the line, so neighbouring tiles share the corner
            out[made++] = p;
        }
    }
    return made;
}
}  // namespace

void TileGrid::Cut(const std::vector<Vec2>& corners, const std::vector<uint32_t>& triangles, float tile,
                   TiledPieces& out) {
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Vec2 a = corners[triangles[t]], b = corners[triangles[t + 1]], c = corners[triangles[t + 2]];
        if (!(tile > 0)) {
            auto base = uint32_t(out.positions.size());
            out.positions.insert(out.positions.end(), {a, b, c});
            out.inTile.insert(out.inTile.end(), {Vec2(0), Vec2(0), Vec2(0)});
            out.triangles.insert(out.triangles.end(), {base, base + 1, base + 2});
            continue;
        }
        Vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        int y0 = int(std::floor(lo.y / tile)), y1 = int(std::ceil(hi.y / tile));
        for (int ty = y0; ty < y1; ++ty) {
            // The row first, then only the tiles of the row that its piece reaches: long thin
            // triangles cross many tiles of their box but few of each row.
            Piece tri{a, b, c}, q, row;
            float ymin = float(ty) * tile;
            int rn = ClipAxis(tri, 3, 1, ymin, true, q);
            rn = ClipAxis(q, rn, 1, ymin + tile, false, row);
            if (rn < 3) continue;
            float rlo = row[0].x, rhi = row[0].x;
            for (int i = 1; i < rn; ++i) rlo = std::min(rlo, row[i].x), rhi = std::max(rhi, row[i].x);
            int cx0 = int(std::floor(rlo / tile)), cx1 = int(std::ceil(rhi / tile));
            for (int tx = cx0; tx < cx1; ++tx) {
                Piece p;
                Vec2 cmin{float(tx) * tile, ymin}, cmax = cmin + tile;
                int n = ClipAxis(row, rn, 0, cmin.x, true, q);
                n = ClipAxis(q, n, 0, cmax.x, false, p);
                if (n < 3) continue;
                float area = 0;
                for (int i = 0; i < n; ++i) {
                    Vec2 u = p[i], v = p[(i + 1) % n];
                    area += u.x * v.y - v.x * u.y;
                }
                if (area <= tile * tile * 1e-6f) continue;  // a sliver along a grid line
                auto base = uint32_t(out.positions.size());
                for (int i = 0; i < n; ++i) {
                    out.positions.push_back(p[i]);
                    out.inTile.push_back(glm::clamp((p[i] - cmin) / tile, 0.0f, 1.0f));
                }
                for (int i = 1; i + 1 < n; ++i) {
                    Vec2 u = p[i] - p[0], v = p[i + 1] - p[0];
                    if (u.x * v.y - u.y * v.x <= tile * tile * 1e-6f) continue;  // corners in a line
                    out.triangles.insert(out.triangles.end(),
                                         {base, base + uint32_t(i), base + uint32_t(i + 1)});
                }
            }
        }
    }
}
