/*
 * Turns sprites and sprite masks into world-space geometry for the render queue. A renderer keeps
 * its shape and bounds between frames and rebuilds them only when an input differs, while a mask
 * is built anew for each submission in the pass's shared scratch geometry. Submit, BuildShape and
 * WorldBounds of the renderer all go through Shape, so they agree on the same state.
 */
#include "platform/SpriteRenderer.h"

#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/SpriteMask.h"

// Compares the sprite's values as well as its pointer, so editing a sprite in place also triggers
// a rebuild. Any new input to the geometry must join both the snapshot and the comparison, or
// stale shapes will be drawn.
const Geometry& SpriteRenderer::Shape() const {
    BuiltFrom now;
    now.sprite = sprite;
    if (sprite) {
        now.pixels = sprite->pixels;
        now.pivot = sprite->pivot;
        now.uvMin = sprite->uvMin;
        now.uvMax = sprite->uvMax;
        now.border = sprite->border;
        now.pixelsPerUnit = sprite->pixelsPerUnit;
    }
    now.drawMode = drawMode;
    now.size = size;
    now.flipX = flipX;
    now.flipY = flipY;
    // Stands in for the world matrix, which is baked into the vertices.
    now.transformVersion = Object().TransformVersion();
    now.built = true;
    const BuiltFrom& was = _builtFrom;
    bool same = was.built && was.sprite == now.sprite && was.pixels.x == now.pixels.x &&
                was.pixels.y == now.pixels.y && was.pixels.width == now.pixels.width &&
                was.pixels.height == now.pixels.height && was.pivot == now.pivot && was.uvMin == now.uvMin &&
                was.uvMax == now.uvMax && was.border == now.border &&
                was.pixelsPerUnit == now.pixelsPerUnit && was.drawMode == now.drawMode &&
                was.size == now.size && was.flipX == now.flipX && was.flipY == now.flipY &&
                was.transformVersion == now.transformVersion;
    if (!same) {
        _shape.Clear();
        // Without a sprite the shape stays cleared, and Submit then skips it.
        if (sprite)
            SpriteShape::Build(*sprite, {drawMode, size, flipX, flipY, Colors::White}, Object().WorldMatrix(),
                               _shape);
        _bounds = _shape.ComputeBounds();
        _builtFrom = now;
    }
    return _shape;
}

void SpriteRenderer::BuildShape(Geometry& out) const {
    const Geometry& shape = Shape();
    // Taken before the append: with 4 vertices already in place, index 2 of this shape becomes 6.
    auto first = uint32_t(out.vertices.size());
    out.vertices.insert(out.vertices.end(), shape.vertices.begin(), shape.vertices.end());
    for (uint32_t i : shape.indices) out.indices.push_back(first + i);
}

void SpriteRenderer::Submit(RenderPass& pass) {
    // The bounds are kept with the shape, so the queue need not look over its vertices, and a sprite
    // out of view is culled before its draw state is made.
    const Geometry& shape = Shape();
    if (shape.Empty() || pass.queue.Culled(_bounds)) return;
    pass.queue.Submit(State(pass), shape, _bounds);
}

Bounds SpriteRenderer::WorldBounds() const {
    // Called for its side effect of bringing _bounds up to date.
    Shape();
    return _bounds;
}

void SpriteMask::BuildShape(Geometry& out) const {
    if (!sprite) return;
    SpriteShape::Build(*sprite, {}, Object().WorldMatrix(), out);
}

void SpriteMask::Submit(RenderPass& pass) {
    pass.scratch.Clear();
    BuildShape(pass.scratch);
    pass.queue.SubmitMask(sprite ? sprite->texture : nullptr, pass.scratch, alphaCutoff);
}
