/*
 * Builds a sprite's quads in world space for simple, sliced and tiled drawing. Build settles the
 * size, pivot and flips, then Layout cuts each axis into spans on its own. Crossing the two span
 * lists gives the grid of quads, so three spans each way make nine.
 */
#include "platform/SpriteShape.h"

#include <cmath>

namespace {
// One run of quads along an axis: world coordinates a..b showing the rect fractions fa..fb.
struct Span {
    float a, b, fa, fb;
};

constexpr int kMaxTiles = 4096;  // per axis; a huge tiled area is cut off rather than exhausting memory

// With size 1.75, 100 pixels per unit, a 100 pixel rect and 25 pixel borders, the borders take
// 0.25 each and leave 1.25. Tiles of 0.5 fill that as 0.5, 0.5 and 0.25, the last showing
// fractions 0.25 to 0.5.
void Layout(std::vector<Span>& out, float size, float ppu, float rectPx, float loPx, float hiPx, bool tiled,
            float start) {
    out.clear();
    float lo = loPx / ppu, hi = hiPx / ppu;
    // Borders too big for the size shrink in proportion: 1 + 1 in a size of 1 become 0.5 each,
    // with no middle.
    if (lo + hi > size && lo + hi > 0) {
        float k = size / (lo + hi);
        lo *= k, hi *= k;
    }
    float flo = loPx / rectPx, fhi = 1 - hiPx / rectPx;
    if (lo > 0) out.push_back({start, start + lo, 0, flo});
    float middle = size - lo - hi;
    if (middle > 0) {
        float tile = (rectPx - loPx - hiPx) / ppu;
        // Borders that use up the whole rect leave no tile to repeat, and a zero width would never
        // advance x.
        if (!tiled || tile <= 0) {
            out.push_back({start + lo, start + lo + middle, flo, fhi});
        } else {
            float x = start + lo, end = start + lo + middle;
            // The small tolerance stops rounding from adding a sliver of a tile at the end.
            for (int n = 0; x < end - 1e-5f && n < kMaxTiles; ++n) {
                float w = std::min(tile, end - x);
                out.push_back({x, x + w, flo, flo + (fhi - flo) * (w / tile)});
                x += w;
            }
        }
    }
    if (hi > 0) out.push_back({start + size - hi, start + size, fhi, 1});
}
}  // namespace

void SpriteShape::Build(const Sprite& sprite, const SpriteLayout& layout, const Mat4& world, Geometry& out) {
    Vec2 size = layout.mode == SpriteDrawMode::Simple || layout.size == Vec2(0) ? sprite.Size() : layout.size;
    if (size.x <= 0 || size.y <= 0 || sprite.pixels.width <= 0 || sprite.pixels.height <= 0) return;
    // Puts the pivot at the object's origin: pivot 0.5 and width 2 start at -1. Flips therefore
    // mirror about the pivot.
    Vec2 origin = -sprite.pivot * size;
    Vec4 border = layout.mode == SpriteDrawMode::Simple ? Vec4(0) : sprite.border;
    bool tiled = layout.mode == SpriteDrawMode::Tiled;
    auto color = ColorBytes(layout.color);
    Vec2 flip{layout.flipX ? -1.0f : 1.0f, layout.flipY ? -1.0f : 1.0f};
    auto place = [&](float x, float y) { return Vec3(world * Vec4(x * flip.x, y * flip.y, 0, 1)); };
    auto uv = [&](float fx, float fy) { return glm::mix(sprite.uvMin, sprite.uvMax, Vec2(fx, fy)); };
    if (!tiled && border == Vec4(0)) {
        // One quad over the whole rect, as the span layout below would give; most sprites are this.
        float x0 = origin.x, x1 = origin.x + size.x, y0 = origin.y, y1 = origin.y + size.y;
        Vec3 corners[4] = {place(x0, y0), place(x1, y0), place(x1, y1), place(x0, y1)};
        Vec2 uvs[4] = {uv(0, 0), uv(1, 0), uv(1, 1), uv(0, 1)};
        out.AddQuad(corners, uvs, color);
        return;
    }
    // Kept per thread to reuse their memory; Layout clears them first.
    thread_local std::vector<Span> xs, ys;
    Layout(xs, size.x, sprite.pixelsPerUnit, sprite.pixels.width, border.x, border.z, tiled, origin.x);
    Layout(ys, size.y, sprite.pixelsPerUnit, sprite.pixels.height, border.y, border.w, tiled, origin.y);
    for (const Span& y : ys)
        for (const Span& x : xs) {
            Vec3 corners[4] = {place(x.a, y.a), place(x.b, y.a), place(x.b, y.b), place(x.a, y.b)};
            Vec2 uvs[4] = {uv(x.fa, y.fa), uv(x.fb, y.fa), uv(x.fb, y.fb), uv(x.fa, y.fb)};
            out.AddQuad(corners, uvs, color);
        }
}
