/*
 * Keeps one texture for each atlas, found by the atlas's address, and compares revision numbers to
 * decide whether the pixels must go up again. For does this work on demand, EndFrame frees the
 * textures it set aside, and Release empties both lists.
 */
#include "platform/text/GlyphTexture.h"

#include <memory>
#include <vector>

#include "platform/Texture.h"
#include "platform/text/GlyphAtlas.h"

namespace {
struct Copy {
    const GlyphAtlas* atlas = nullptr;
    std::unique_ptr<Texture> texture;
    uint32_t revision = 0;
};
std::vector<Copy>& Copies() {
    static std::vector<Copy> copies;
    return copies;
}
std::vector<std::unique_ptr<Texture>>& Replaced() {
    static std::vector<std::unique_ptr<Texture>> replaced;
    return replaced;
}
}  // namespace

namespace GlyphTexture {
const Texture* For(const GlyphAtlas& atlas) {
    Copy* copy = nullptr;
    for (Copy& c : Copies())
        if (c.atlas == &atlas) copy = &c;
    // The new entry has revision 0 while an atlas starts at 1, so the check below falls through
    // and a texture is made.
    if (!copy) copy = &Copies().emplace_back(Copy{&atlas});
    if (copy->revision == atlas.Revision()) return copy->texture.get();
    if (!copy->texture || copy->texture->Width() != atlas.Width() ||
        copy->texture->Height() != atlas.Height()) {
        // Moving the old texture here keeps pointers returned earlier valid until EndFrame.
        if (copy->texture) Replaced().push_back(std::move(copy->texture));
        copy->texture =
            std::make_unique<Texture>(atlas.Width(), atlas.Height(), TextureFormat::Single8, atlas.Pixels());
    } else {
        // With the size unchanged the same texture object is refilled, so pointers already handed
        // out show the new glyphs too.
        copy->texture->Upload(atlas.Pixels());
    }
    copy->revision = atlas.Revision();
    return copy->texture.get();
}

void EndFrame() { Replaced().clear(); }

void Release() {
    Copies().clear();
    Replaced().clear();
}
}  // namespace GlyphTexture
