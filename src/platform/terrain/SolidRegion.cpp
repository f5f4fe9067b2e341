#include "platform/terrain/SolidRegion.h"

#include <algorithm>
#include <cmath>

float PolygonArea::Double(const std::vector<Vec2>& c) {
    float a = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        Vec2 p = c[i], q = c[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

SolidRegion SolidRegion::Make(const std::vector<Vec2>& outline, bool closed, TerrainSolid solid,
                              float margin) {
    SolidRegion r;
    if (outline.size() < 2 || (closed && outline.size() < 3)) return r;
    bool inside = solid == TerrainSolid::Inside || solid == TerrainSolid::Below;
    margin = std::isfinite(margin) ? std::max(margin, 1.0f) : 60.0f;
    Vec2 lo = outline[0], hi = outline[0];
    for (Vec2 p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);

    if (!closed) {
        // Solid below: walking the path left to right puts the air on the left, so the edge runs
        // right to left; and the other way round for solid above.
        r.edge = outline;
        bool leftToRight = outline.back().x >= outline.front().x;
        if (leftToRight == inside) std::reverse(r.edge.begin(), r.edge.end());
        float floor = inside ? lo.y - margin : hi.y + margin;
        r.polygon = r.edge;
        r.polygon.push_back({r.edge.back().x, floor});
        r.polygon.push_back({r.edge.front().x, floor});
        if (PolygonArea::Double(r.polygon) < 0) std::reverse(r.polygon.begin(), r.polygon.end());
        return r;
    }

    r.edgeClosed = true;
    r.edge = outline;
    bool anticlockwise = PolygonArea::Double(outline) > 0;
    // Anticlockwise around solid puts the air outside, on the right; clockwise around air puts it
    // inside, on the right again.
    if (anticlockwise != inside) std::reverse(r.edge.begin(), r.edge.end());
    if (inside) {
        r.polygon = r.edge;
        return r;
    }
    // The frame, anticlockwise, cut open at its right side level with the loop's rightmost corner;
    // the horizontal cut to it from that corner crosses nothing, and the loop (clockwise) is walked
    // from there.
    size_t m = 0;
    for (size_t i = 1; i < r.edge.size(); ++i)
        if (r.edge[i].x > r.edge[m].x || (r.edge[i].x == r.edge[m].x && r.edge[i].y < r.edge[m].y)) m = i;
    Vec2 mk = r.edge[m];
    Vec2 flo = lo - margin, fhi = hi + margin;
    Vec2 gate{fhi.x, mk.y};
    r.polygon = {gate, {fhi.x, fhi.y}, {flo.x, fhi.y}, {flo.x, flo.y}, {fhi.x, flo.y}, gate};
    for (size_t k = 0; k <= r.edge.size(); ++k) r.polygon.push_back(r.edge[(m + k) % r.edge.size()]);
    return r;
}
