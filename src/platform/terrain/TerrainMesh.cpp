#include "platform/terrain/TerrainMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/SpriteShape.h"
#include "platform/TerrainTheme.h"
#include "platform/terrain/EarClipper.h"
#include "platform/terrain/EdgeStrip.h"
#include "platform/terrain/TerrainCurve.h"
#include "platform/terrain/TileGrid.h"
#include "platform/terrain/TuftScatter.h"

namespace {
constexpr int kMaxSmoothness = 32;
constexpr float kMaxRepeats = 65536;  // pattern tiles over the fill, edge pictures along the outline
constexpr float kMaxTuftDensity = 4;  // per unit: denser only piles tufts on one another

Vec2 SpriteUv(const Sprite* sprite, Vec2 within) {
    if (!sprite) return within;
    return glm::mix(sprite->uvMin, sprite->uvMax, within);
}
}  // namespace

Color TerrainTheme::EdgeTint(float up) const {
    float lit = std::cos(glm::radians(std::clamp(litSlope, 0.0f, 89.0f)));
    // Fully lit within litSlope of flat, side colour by a steep wall, under colour on ceilings.
    if (up >= lit) return edgeLit;
    if (up >= 0) return glm::mix(edgeSide, edgeLit, glm::smoothstep(0.0f, lit, up));
    return glm::mix(edgeSide, edgeUnder, glm::smoothstep(0.0f, 0.7f, -up));
}

Geometry& TerrainMesh::PartFor(const Texture* texture) {
    if (_parts.empty() || _parts.back().texture != texture) _parts.push_back({texture, {}});
    return _parts.back().geometry;
}

void TerrainMesh::Build(const std::vector<Vec2>& points, const TerrainShape& shape,
                        const TerrainTheme* theme) {
    static const TerrainTheme fallback;
    const TerrainTheme& t = theme ? *theme : fallback;
    _parts.clear();
    _tufts = 0;
    _clean = true;
    TerrainCurve::Smooth(points, shape.closed, std::clamp(shape.smoothness, 1, kMaxSmoothness), _outline);
    SolidRegion region = SolidRegion::Make(_outline, shape.closed, shape.solid, shape.margin);
    if (region.polygon.size() < 3) return;

    // Fill: the gradient runs over the outline's height, not the margin's, so caves read the same.
    Vec2 lo = _outline[0], hi = _outline[0];
    for (Vec2 p : _outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
    std::vector<uint32_t> triangles;
    _clean = EarClipper::Triangulate(region.polygon, triangles);
    TiledPieces pieces;
    // A mistyped tiny pattern (or edge repeat below) would cut millions of pieces: the repeat grows
    // until the count stays bounded.
    Vec2 rlo = region.polygon[0], rhi = region.polygon[0];
    for (Vec2 p : region.polygon) rlo = glm::min(rlo, p), rhi = glm::max(rhi, p);
    float tile = t.pattern && t.patternSize > 0
                     ? std::max(t.patternSize, std::sqrt((rhi.x - rlo.x) * (rhi.y - rlo.y) / kMaxRepeats))
                     : 0;
    TileGrid::Cut(region.polygon, triangles, tile, pieces);
    {
        Geometry& g = PartFor(t.pattern ? t.pattern->texture : nullptr);
        auto base = uint32_t(g.vertices.size());
        float height = std::max(hi.y - lo.y, 1e-3f);
        for (size_t i = 0; i < pieces.positions.size(); ++i) {
            Vec2 p = pieces.positions[i];
            Color c = glm::mix(t.fillBottom, t.fillTop, std::clamp((p.y - lo.y) / height, 0.0f, 1.0f));
            g.vertices.push_back({Vec3(p, 0), SpriteUv(t.pattern, pieces.inTile[i]), ColorBytes(c)});
        }
        for (uint32_t i : pieces.triangles) g.indices.push_back(base + i);
    }

    // Edge band over the fill.
    EdgeStripMesh strip;
    float outlineLength = 0;
    for (size_t i = 0; i + 1 < region.edge.size(); ++i)
        outlineLength += glm::length(region.edge[i + 1] - region.edge[i]);
    float repeat = t.edge && t.edgeRepeat > 0 ? std::max(t.edgeRepeat, outlineLength / kMaxRepeats) : 0;
    EdgeStrip::Build(region.edge, region.edgeClosed, {t.edgeWidth, t.edgeSolidShare, repeat}, strip);
    {
        Geometry& g = PartFor(t.edge ? t.edge->texture : nullptr);
        auto base = uint32_t(g.vertices.size());
        for (size_t i = 0; i < strip.positions.size(); ++i)
            g.vertices.push_back({Vec3(strip.positions[i], 0), SpriteUv(t.edge, strip.uv[i]),
                                  ColorBytes(t.EdgeTint(strip.normals[i].y))});
        for (uint32_t i : strip.triangles) g.indices.push_back(base + i);
    }

    // Tufts last, over the edge; each turned to stand out of the ground.
    std::vector<TuftRule> rules;
    rules.reserve(t.tufts.size());
    for (const TerrainTuft& k : t.tufts)
        rules.push_back({k.sprite ? std::min(k.density, kMaxTuftDensity) : 0, k.minSlope, k.maxSlope,
                         k.minScale, k.maxScale});
    std::vector<TuftSpot> spots;
    TuftScatter::Place(region.edge, region.edgeClosed, rules, shape.seed, spots);
    for (size_t i = 0; i < spots.size(); ++i) {
        const TuftSpot& s = spots[i];
        const TerrainTuft& kind = t.tufts[size_t(s.rule)];
        Vec2 at = s.position - s.normal * kind.sink * s.scale;
        Mat4 m = glm::translate(Mat4(1), Vec3(at, 0));
        m = glm::rotate(m, std::atan2(-s.normal.x, s.normal.y), Vec3(0, 0, 1));
        m = glm::scale(m, Vec3(s.scale, s.scale, 1));
        SpriteLayout layout;
        layout.flipX = i % 2 == 1;  // alternate, so that a row of one kind does not look stamped
        SpriteShape::Build(*kind.sprite, layout, m, PartFor(kind.sprite->texture));
    }
    _tufts = int(spots.size());
}
