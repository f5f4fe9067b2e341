/*
 * Turns an image shape into triangles with matching texture coordinates. BuildImageMesh empties
 * the output, turns away rectangles without size and picks a builder by mode; Sliced without
 * borders and Tiled without a sprite fall back to one stretched quad. The builders append to the
 * same mesh and offset their indices by the vertices already there, so positions and uvs must stay
 * equal in length. Nothing is remembered between calls except the storage of the caller's mesh.
 */
#include "platform/canvas/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Corners run counterclockwise from the lower left, with y up. A piece without width or height
// adds nothing, so callers may pass collapsed pieces, such as the column of a zero border, without
// checking.
void Quad(ImageMesh& m, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    auto base = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
    m.uvs.insert(m.uvs.end(), {uvLo, {uvHi.x, uvLo.y}, uvHi, {uvLo.x, uvHi.y}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return a + (b - a) * t; }

/// The rectangle with the sprite's proportions, centred in `r`.
Rect FitAspect(const Rect& r, Vec2 spritePixels) {
    // Without a size there is no proportion to keep, and the divisions below would be by zero.
    if (spritePixels.x <= 0 || spritePixels.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = spritePixels.x / spritePixels.y;
    Rect out = r;
    // The rectangle is too wide, so its height decides. A 50 x 50 sprite in 200 x 100 has 2 > 1:
    // the width becomes 100 and x moves in by 50.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * 0.5f;
    }
    return out;
}

// Cuts the rectangle at four x and four y positions and the sprite at the matching texture
// coordinates, which gives up to nine quads: edges stretch along one axis, the middle along both.
void Sliced(const ImageShape& s, ImageMesh& m) {
    const Rect& r = s.rect;
    Vec4 b = s.border * s.pixelScale;  // left, bottom, right, top in canvas units
    // Borders wider than the rectangle shrink together rather than overlap.
    float fx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1;
    // Each axis shrinks on its own. Borders of 30 and 30 in a height of 40 give a factor of 40 /
    // 60, so both become 20 and no middle row is left.
    float fy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1;
    std::array<float, 4> xs{r.x, r.x + b.x * fx, r.x + r.width - b.z * fx, r.x + r.width};
    std::array<float, 4> ys{r.y, r.y + b.y * fy, r.y + r.height - b.w * fy, r.y + r.height};
    // Texture units per sprite pixel. The cuts in the sprite use the borders before shrinking, so
    // squeezed corners still show all of their art.
    Vec2 du = (s.uvMax - s.uvMin) / glm::max(s.spritePixels, Vec2(1));
    std::array<float, 4> us{s.uvMin.x, s.uvMin.x + s.border.x * du.x, s.uvMax.x - s.border.z * du.x,
                            s.uvMax.x};
    std::array<float, 4> vs{s.uvMin.y, s.uvMin.y + s.border.y * du.y, s.uvMax.y - s.border.w * du.y,
                            s.uvMax.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Quad(m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
}

// Lays whole tiles from the lower-left corner; those at the right and top are cut to fit.
void Tiled(const ImageShape& s, ImageMesh& m) {
    const Rect& r = s.rect;
    Vec2 tile = s.spritePixels * s.pixelScale;
    if (tile.x <= 0 || tile.y <= 0) return Quad(m, r.Min(), r.Max(), s.uvMin, s.uvMax);
    // Thousands of tiles would be a mistake in content; draw it stretched rather than flood the batch.
    if (r.width / tile.x * (r.height / tile.y) > 4096) return Quad(m, r.Min(), r.Max(), s.uvMin, s.uvMax);
    // The small margin keeps rounding in the repeated addition from starting a sliver of a tile at
    // the far edge.
    for (float y = r.y; y < r.y + r.height - 1e-4f; y += tile.y) {
        float h = std::min(tile.y, r.y + r.height - y);
        for (float x = r.x; x < r.x + r.width - 1e-4f; x += tile.x) {
            float w = std::min(tile.x, r.x + r.width - x);
            // A cut tile shows only that share of the sprite instead of squeezing it: tiles of 100
            // in a width of 250 end with w = 50, share 0.5, the left half.
            Vec2 share{w / tile.x, h / tile.y};
            Quad(m, {x, y}, {x + w, y + h}, s.uvMin, Lerp(s.uvMin, s.uvMax, share));
        }
    }
}

// Builds a fan of triangles from the centre to the outline between two angles. Filled calls it
// only for amounts between 0 and 1, so the sweep stays under a full turn.
void Radial(const ImageShape& s, const Rect& r, float amount, ImageMesh& m) {
    // Worked out on the unit square about its centre, then mapped onto the rectangle and the sprite.
    float start = 0;
    // Angles are in degrees, counterclockwise from the right edge's middle.
    switch (s.fillOrigin) {
        case FillOrigin::Right:
            start = 0;
            break;
        case FillOrigin::Top:
            start = 90;
            break;
        case FillOrigin::Left:
            start = 180;
            break;
        case FillOrigin::Bottom:
            start = 270;
            break;
    }
    // A quarter filled clockwise from the top starts at 90 and sweeps -90 to end at 0; it passes
    // the corner at 45, so the outline is 90, 45, 0.
    float sweep = amount * 360 * (s.fillClockwise ? -1.0f : 1.0f);
    float end = start + sweep;
    std::array<float, 6> angles{};
    int n = 0;
    angles[n++] = start;
    float lo = std::min(start, end), hi = std::max(start, end);
    // Corners passed on the way keep the outline on the square.
    for (int k = -8; k <= 8 && n < 5; ++k) {
        // These run from -675 to 765, which covers every reachable angle, from -360 to 630. The
        // array's six places hold the start, four corners and the end.
        float corner = 45 + 90.0f * static_cast<float>(k);
        if (corner > lo + 1e-3f && corner < hi - 1e-3f) angles[n++] = corner;
    }
    // At most four corners: put them in the order the hand passes them.
    for (int i = 2; i < n; ++i)
        for (int j = i; j > 1; --j) {
            // The corners were found in ascending order, so a clockwise fill has to reverse them.
            // Index 0 is the start and stays where it is.
            size_t a = static_cast<size_t>(j - 1), b = static_cast<size_t>(j);
            if (s.fillClockwise ? angles[a] < angles[b] : angles[a] > angles[b])
                std::swap(angles[a], angles[b]);
        }
    angles[n++] = end;
    // Dividing by the larger component pushes the direction out to the edge of the unit square: 45
    // degrees lands on (1, 1), 0 degrees on (1, 0.5).
    auto onSquare = [](float degrees) {
        Vec2 d{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
        return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
    };
    auto base = static_cast<uint32_t>(m.positions.size());
    auto add = [&](Vec2 unit) {
        m.positions.push_back(r.Min() + unit * Vec2(r.width, r.height));
        m.uvs.push_back(Lerp(s.uvMin, s.uvMax, unit));
    };
    add(Vec2(0.5f));
    for (int i = 0; i < n; ++i) add(onSquare(angles[static_cast<size_t>(i)]));
    // Vertex `base` is the centre and the outline follows it, so n outline points make n - 1
    // triangles. A clockwise fill winds them opposite to Quad's.
    for (int i = 0; i + 1 < n; ++i)
        m.indices.insert(m.indices.end(),
                         {base, base + 1 + static_cast<uint32_t>(i), base + 2 + static_cast<uint32_t>(i)});
}

void Filled(const ImageShape& s, const Rect& r, ImageMesh& m) {
    // std::clamp would let a NaN through, so it is turned into an empty fill first.
    float amount = std::clamp(std::isnan(s.fillAmount) ? 0.0f : s.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Vec2 lo = r.Min(), hi = r.Max(), uvLo = s.uvMin, uvHi = s.uvMax;
    switch (s.fillMethod) {
        case FillMethod::Horizontal:
            // Position and texture are cut by the same share, so the sprite is uncovered, not
            // squeezed. A quarter of a width of 200 from the right keeps the last 50 units and the
            // last quarter of the texture. Any origin but Right fills from the left.
            if (s.fillOrigin == FillOrigin::Right) {
                lo.x = hi.x - r.width * amount;
                uvLo.x = uvHi.x - (uvHi.x - uvLo.x) * amount;
            } else {
                hi.x = lo.x + r.width * amount;
                uvHi.x = uvLo.x + (uvHi.x - uvLo.x) * amount;
            }
            return Quad(m, lo, hi, uvLo, uvHi);
        case FillMethod::Vertical:
            if (s.fillOrigin == FillOrigin::Top) {
                lo.y = hi.y - r.height * amount;
                uvLo.y = uvHi.y - (uvHi.y - uvLo.y) * amount;
            } else {
                hi.y = lo.y + r.height * amount;
                uvHi.y = uvLo.y + (uvHi.y - uvLo.y) * amount;
            }
            return Quad(m, lo, hi, uvLo, uvHi);
        case FillMethod::Radial:
            // A full turn is the whole rectangle, which needs no fan.
            if (amount >= 1) return Quad(m, lo, hi, uvLo, uvHi);
            return Radial(s, r, amount, m);
    }
}
}  // namespace

float ImageMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Half the cross product of two sides; the absolute value makes the winding irrelevant.
        // Overlapping triangles count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

void BuildImageMesh(const ImageShape& shape, ImageMesh& out) {
    out.Clear();
    // Written as negated comparisons so that a NaN size is turned away too.
    if (!(shape.rect.width > 0) || !(shape.rect.height > 0)) return;
    bool hasSprite = shape.spritePixels.x > 0 && shape.spritePixels.y > 0;
    switch (shape.mode) {
        case ImageMode::Sliced:
            if (hasSprite && shape.border != Vec4(0)) return Sliced(shape, out);
            break;
        case ImageMode::Tiled:
            if (hasSprite) return Tiled(shape, out);
            break;
        case ImageMode::Filled:
            // Of the modes, only Filled and Simple honour preserveAspect.
            return Filled(shape,
                          shape.preserveAspect ? FitAspect(shape.rect, shape.spritePixels) : shape.rect, out);
        case ImageMode::Simple:
            break;
    }
    Rect r = shape.preserveAspect && shape.mode == ImageMode::Simple
                 ? FitAspect(shape.rect, shape.spritePixels)
                 : shape.rect;
    Quad(out, r.Min(), r.Max(), shape.uvMin, shape.uvMax);
}
