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

    Sprite* sprite = nullptr;
    Color color = Colors::White;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{0};  // world units, for sliced and tiled; zero takes the sprite's own size
    MaskInteraction maskInteraction = MaskInteraction::None;

    void BuildShape(Geometry& out) const override;

protected:
    const Texture* ShapeTexture() const override { return sprite ? sprite->texture : nullptr; }
    Color ShapeColor() const override { return color; }
    MaskInteraction ShapeMask() const override { return maskInteraction; }
};
