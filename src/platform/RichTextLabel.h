#pragma once
// A text standing in the world: a box of `size` world units placed by its pivot at the object, drawn
// as distance-field glyphs (sharp at any zoom) and inline sprites.
#include <string>

#include "platform/Renderer.h"
#include "platform/TextLabel.h"

class RichTextLabel : public Renderer, public TextLabel {
public:
    static void Describe(Type<RichTextLabel>& type) {
        type.Base<Renderer>().Base<TextLabel>().FIELD(size).FIELD(pivot).FIELD(spriteFolder);
    }

    Vec2 size{40, 10};
    /// The point of the box at the object, as a share of its size from the lower left.
    Vec2 pivot{0.5f, 0.5f};
    /// Where <sprite name="flower"> looks: the sprite `spriteFolder` + "flower".
    std::string spriteFolder;

    void BuildShape(Geometry& out) const override;
    void Submit(RenderPass& pass) override;

protected:
    Rect Box() const override { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    InlineSpriteLookup Sprites() const override;
    std::string_view SpriteSource() const override { return spriteFolder; }
    const Texture* ShapeTexture() const override;
    // The glyphs carry their colours; the label's alpha fades them all without a rebuild.
    Color ShapeColor() const override { return {1, 1, 1, color.a}; }

private:
    void AppendQuads(Geometry& out, TextQuadKind kind, const Texture* texture) const;
    /// The first sprite quad that draws from the same texture as quad `index`.
    size_t FirstOfTexture(size_t index) const;
};
