#pragma once
// Turns a sprite into quads. Simple draws the sprite at its own size; sliced stretches the middle and
// keeps the borders (9-slice); tiled repeats the middle at the sprite's own scale and cuts the last
// tile short. Without borders, tiled repeats the whole sprite.
#include "platform/DrawVertex.h"
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

struct SpriteLayout {
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// World size for sliced and tiled; ignored by simple. Borders shrink to fit a size below them.
    Vec2 size{0};
    bool flipX = false;
    bool flipY = false;
    Color color = Colors::White;
};

namespace SpriteShape {
/// Appends the sprite, placed by its pivot at the origin of `world`.
void Build(const Sprite& sprite, const SpriteLayout& layout, const Mat4& world, Geometry& out);
}  // namespace SpriteShape
