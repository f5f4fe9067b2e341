#include "platform/RichTextLabel.h"

#include "platform/RenderPass.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/text/FontFamily.h"
#include "platform/text/GlyphTexture.h"

InlineSpriteLookup RichTextLabel::Sprites() const {
    // Called only while the layout is built, so the label itself is there to ask: a lambda holding
    // no more than a pointer is kept inside the function object, without an allocation.
    return [this](std::string_view name) -> std::optional<InlineSprite> {
        // Names come from texts; one must not climb out of the sprite folders.
        if (name.find("..") != std::string_view::npos || name.starts_with('/')) return std::nullopt;
        thread_local std::string path;
        path.assign(spriteFolder).append(name);
        const Sprite* sprite = Resources::TryLoad<Sprite>(path);
        if (!sprite || sprite->pixels.width <= 0 || sprite->pixels.height <= 0) return std::nullopt;
        return InlineSprite{sprite->texture, sprite->uvMin, sprite->uvMax,
                            sprite->pixels.width / sprite->pixels.height};
    };
}

const Texture* RichTextLabel::ShapeTexture() const {
    FontFamily* fonts = FontFamily::Default();
    return fonts ? GlyphTexture::For(fonts->Atlas()) : nullptr;
}

void RichTextLabel::AppendQuads(Geometry& out, TextQuadKind kind, const Texture* texture) const {
    const Mat4& world = Object().WorldMatrix();
    auto at = [&](float x, float y) { return Vec3(world * Vec4(x, y, 0, 1)); };
    for (const TextQuad& quad : Layout().quads) {
        if (quad.kind != kind || (kind == TextQuadKind::Sprite && quad.texture != texture)) continue;
        const Vec2 low = quad.position, high = quad.position + quad.size;
        const Vec3 corners[4] = {at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)};
        const Vec2 uvs[4] = {
            quad.uvMin, {quad.uvMax.x, quad.uvMin.y}, quad.uvMax, {quad.uvMin.x, quad.uvMax.y}};
        out.AddQuad(corners, uvs, ColorBytes(quad.color));
    }
}

void RichTextLabel::BuildShape(Geometry& out) const {
    AppendQuads(out, TextQuadKind::Glyph, nullptr);
    const TextLayoutResult& layout = Layout();
    for (size_t i = 0; i < layout.quads.size(); ++i) {
        const TextQuad& quad = layout.quads[i];
        if (quad.kind != TextQuadKind::Sprite || FirstOfTexture(i) != i) continue;
        AppendQuads(out, TextQuadKind::Sprite, quad.texture);
    }
}

size_t RichTextLabel::FirstOfTexture(size_t index) const {
    const std::vector<TextQuad>& quads = Layout().quads;
    for (size_t i = 0; i < index; ++i)
        if (quads[i].kind == TextQuadKind::Sprite && quads[i].texture == quads[index].texture) return i;
    return index;
}

void RichTextLabel::Submit(RenderPass& pass) {
    // Laying out first renders any new glyphs, so that the texture the state names is up to date.
    const TextLayoutResult& layout = Layout();
    DrawState state = State(pass);
    pass.scratch.Clear();
    AppendQuads(pass.scratch, TextQuadKind::Glyph, nullptr);
    if (!pass.scratch.Empty()) pass.queue.Submit(state, pass.scratch);
    // Inline pictures go on top of the glyphs, one submission per texture they come from.
    for (size_t i = 0; i < layout.quads.size(); ++i) {
        const TextQuad& quad = layout.quads[i];
        if (quad.kind != TextQuadKind::Sprite || FirstOfTexture(i) != i) continue;
        pass.scratch.Clear();
        AppendQuads(pass.scratch, TextQuadKind::Sprite, quad.texture);
        state.texture = quad.texture;
        pass.queue.Submit(state, pass.scratch);
    }
}
