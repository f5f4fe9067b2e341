#include "platform/terrain/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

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
constexpr float kChunk = 128;         // units: width of the columns the drawing is cut into
constexpr float kMaxRepeats = 65536;  // pattern tiles over the fill, edge pictures along the outline
constexpr float kMaxTuftDensity = 4;  // per unit: denser only piles tufts on one another

Vec2 SpriteUv(const Sprite* sprite, Vec2 within) {
    if (!sprite) return within;
    return glm::mix(sprite->uvMin, sprite->uvMax, within);
}
}  // namespace

void TerrainMesh::Gather(std::map<std::pair<int, int>, Part>& slots) {
    // Layer by layer, chunks left to right; neighbours that share a texture and a chunk join.
    int lastChunk = 0;
    for (auto& [key, part] : slots) {
        if (part.geometry.Empty()) continue;
        if (!_parts.empty() && _parts.back().texture == part.texture && lastChunk == key.second) {
            Geometry& into = _parts.back().geometry;
            auto base = uint32_t(into.vertices.size());
            into.vertices.insert(into.vertices.end(), part.geometry.vertices.begin(),
                                 part.geometry.vertices.end());
            for (uint32_t i : part.geometry.indices) into.indices.push_back(base + i);
        } else {
            _parts.push_back(std::move(part));
        }
        lastChunk = key.second;
    }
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

    // Slots by (layer, chunk): the drawing is cut into columns so that the camera culls what it does
    // not see. Fill chunks are whole columns of tiles, so that every piece of a tile (which share
    // corners) lands in one chunk.
    std::map<std::pair<int, int>, Part> slots;
    auto slot = [&](int layer, float x, float width, const Texture* texture) -> Geometry& {
        // Clamped, as a point far out (or not a number) would overflow the column's number.
        float column = std::floor(x / width);
        Part& p = slots[{layer, std::isfinite(column) ? int(std::clamp(column, -1e6f, 1e6f)) : 0}];
        p.texture = texture;
        return p.geometry;
    };
    {
        float width = tile > 0 ? tile * std::max(1.0f, std::round(kChunk / tile)) : kChunk;
        const Texture* texture = t.pattern ? t.pattern->texture : nullptr;
        float height = std::max(hi.y - lo.y, 1e-3f);
        std::vector<int64_t> placed(pieces.positions.size(), -1);  // index in its chunk, once added
        for (size_t k = 0; k + 2 < pieces.triangles.size(); k += 3) {
            const uint32_t* tri = &pieces.triangles[k];
            float cx =
                (pieces.positions[tri[0]].x + pieces.positions[tri[1]].x + pieces.positions[tri[2]].x) / 3;
            Geometry& g = slot(0, cx, width, texture);
            for (int c = 0; c < 3; ++c) {
                uint32_t v = tri[c];
                if (placed[v] < 0) {
                    Vec2 p = pieces.positions[v];
                    Color col =
                        glm::mix(t.fillBottom, t.fillTop, std::clamp((p.y - lo.y) / height, 0.0f, 1.0f));
                    placed[v] = int64_t(g.vertices.size());
                    g.vertices.push_back(
                        {Vec3(p, 0), SpriteUv(t.pattern, pieces.inTile[v]), ColorBytes(col)});
                }
                g.indices.push_back(uint32_t(placed[v]));
            }
        }
    }

    // Edge band over the fill.
    EdgeStripMesh strip;
    float outlineLength = 0;
    for (size_t i = 0; i + 1 < region.edge.size(); ++i)
        outlineLength += glm::length(region.edge[i + 1] - region.edge[i]);
    float repeat = t.edge && t.edgeRepeat > 0 ? std::max(t.edgeRepeat, outlineLength / kMaxRepeats) : 0;
    EdgeStrip::Build(region.edge, region.edgeClosed, {t.edgeWidth, t.edgeSolidShare, repeat}, strip);
    // Each quad (four corners, six indices) goes whole into the chunk of its middle.
    for (size_t q = 0; q * 4 < strip.positions.size(); ++q) {
        size_t first = q * 4;
        float mid = (strip.positions[first].x + strip.positions[first + 2].x) / 2;
        Geometry& g = slot(1, mid, kChunk, t.edge ? t.edge->texture : nullptr);
        auto base = uint32_t(g.vertices.size());
        for (size_t i = first; i < first + 4; ++i)
            g.vertices.push_back({Vec3(strip.positions[i], 0), SpriteUv(t.edge, strip.uv[i]),
                                  ColorBytes(t.EdgeTint(strip.normals[i].y))});
        for (size_t i = q * 6; i < q * 6 + 6; ++i)
            g.indices.push_back(base + strip.triangles[i] - uint32_t(first));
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
        SpriteShape::Build(*kind.sprite, layout, m, slot(2 + s.rule, at.x, kChunk, kind.sprite->texture));
    }
    _tufts = int(spots.size());
    Gather(slots);
}
