#pragma once
// The band drawn along a terrain's outline: `width` units across, part of it over the solid and the
// rest over the air, cut where its picture repeats so that each piece maps onto the whole picture.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

struct EdgeStripSettings {
    float width = 3;         // units
    float solidShare = 0.5;  // of the width, on the solid side of the outline
    float repeat = 6;        // units along the outline per repeat of the picture; 0: never cut
};

struct EdgeStripMesh {
    std::vector<Vec2> positions;
    /// x 0..1 along one repeat, y 0 on the solid side to 1 on the air side.
    std::vector<Vec2> uv;
    /// The air-side normal for shading, y near 1 where the ground faces up: blended round gentle
    /// bends, each piece's own up to a sharp corner.
    std::vector<Vec2> normals;
    std::vector<uint32_t> triangles;  // anticlockwise
};

namespace EdgeStrip {
/// Replaces `out` with the strip along `edge` (air on the right, as SolidRegion gives it).
void Build(const std::vector<Vec2>& edge, bool closed, const EdgeStripSettings& settings, EdgeStripMesh& out);
/// The air-side normal of the piece a->b.
inline Vec2 AirNormal(Vec2 a, Vec2 b) {
    Vec2 d = glm::normalize(b - a);
    return {d.y, -d.x};
}
}  // namespace EdgeStrip
