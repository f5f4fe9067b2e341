#pragma once
// Draws a sprite at its object: simple, sliced or tiled, tinted, flipped, and shown inside or outside
// sprite masks.
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/SpriteShape.h"

class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type) {
        type.Base<Renderer>();
        type.FIELD(sprite).FIELD(color).FIELD(flipX).FIELD(flipY).FIELD(drawMode).FIELD(size).FIELD(
            maskInteraction);
    }

    SpriteRenderer() {
        // A simple sprite's quad, so that one first shown in play allocates nothing.
        _shape.vertices.reserve(4);
        _shape.indices.reserve(6);
    }

    Sprite* sprite = nullptr;
    Color color = Colors::White;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{0};  // world units, for sliced and tiled; zero takes the sprite's own size
    MaskInteraction maskInteraction = MaskInteraction::None;

    void BuildShape(Geometry& out) const override;
    void Submit(RenderPass& pass) override;
    Bounds WorldBounds() const override;

protected:
    const Texture* ShapeTexture() const override { return sprite ? sprite->texture : nullptr; }
    Color ShapeColor() const override { return color; }
    MaskInteraction ShapeMask() const override { return maskInteraction; }

private:
    // The world-space shape as last built, and what it was built from; rebuilt only when one of
    // these differs. Colour is not among them: it travels in the draw state, not the vertices.
    struct BuiltFrom {
        const Sprite* sprite = nullptr;
        Rect pixels;
        Vec2 pivot{0}, uvMin{0}, uvMax{0};
        Vec4 border{0};
        float pixelsPerUnit = 0;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vec2 size{0};
        bool flipX = false, flipY = false;
        uint32_t transformVersion = 0;
        bool built = false;
    };
    mutable BuiltFrom _builtFrom;
    mutable Geometry _shape;
    mutable Bounds _bounds;
    /// The shape for the fields and placement as they stand now; empty without a sprite.
    const Geometry& Shape() const;
};
