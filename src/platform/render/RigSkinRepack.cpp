// The pixel half of a rig skin repack (the layout half is in animation/rig/RigRepack.cpp).
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Atlas.h"
#include "platform/Log.h"
#include "platform/animation/rig/RigRepack.h"
#include "platform/render/RenderAssetLoaders.h"

namespace {
// Both pointers are borrowed from the atlas catalogue; `sprite` is null when no page has the name.
struct Source {
    const AtlasPage* page = nullptr;
    const Sprite* sprite = nullptr;
};

Source FindSource(std::string_view name) {
    Source source;
    source.page = FindAtlasPageOf(name);
    if (source.page) source.sprite = source.page->Find(name);
    return source;
}

// Rects are whole pixels in baked indexes; rounding guards against a stray fraction.
int Whole(float v) { return static_cast<int>(std::lround(v)); }

/// Copies `from`'s pixels at (x, y) (from the top-left) into `into`, which is RGBA.
void CopySprite(const PixelImage& page, const Sprite& from, PixelImage& into, int x, int y) {
    // Both rects must lie inside their images, as nothing is clipped here.
    const int sx = Whole(from.pixels.x), sy = Whole(from.pixels.y);
    const int w = Whole(from.pixels.width), h = Whole(from.pixels.height);
    const int c = page.channels;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Rows are stored top first without padding: on a page 64 wide with 4 channels, the
            // pixel at (8, 2) starts at byte (2 * 64 + 8) * 4 = 544.
            const uint8_t* in = &page.pixels[(size_t(sy + row) * page.width + size_t(sx + col)) * c];
            uint8_t* out = &into.pixels[(size_t(y + row) * into.width + size_t(x + col)) * 4];
            if (c >= 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = c == 4 ? in[3] : 255;
            } else {
                // One channel is coverage: white of that strength.
                out[0] = out[1] = out[2] = 255;
                out[3] = in[0];
            }
        }
}
}  // namespace

// Finds the sprites, lays them out, copies their pixels onto one new page, registers that page and
// returns a skin that names its sprites. The page is registered only after everything before it
// has worked, so a failure up to there logs a warning, returns nothing and leaves the catalogue as
// it was.
std::optional<RigSkin> RepackSkinOntoAtlas(const RigSkin& skin, const RigRepackRequest& request,
                                           const std::string& material) {
    auto fail = [&](const std::string& why) -> std::optional<RigSkin> {
        Log::Warning("repacking skin {} onto {}: {}", skin.Name(), request.name, why);
        return std::nullopt;
    };
    auto sizeOf = [](std::string_view name) -> std::optional<glm::ivec2> {
        Source s = FindSource(name);
        if (!s.sprite) return std::nullopt;
        return glm::ivec2(Whole(s.sprite->pixels.width), Whole(s.sprite->pixels.height));
    };
    // Checked before the layout, so that a missing sprite is reported by name and not as a page
    // that is too small.
    for (const std::string& name : request.sprites)
        if (!FindSource(name).sprite) return fail(fmt::format("sprite {} is on no atlas page", name));
    std::optional<RigAtlasLayout> layout = LayoutRepack(request, sizeOf);
    if (!layout) return fail(fmt::format("the sprites do not fit on {} pixels a side", request.maxSize));

    // Used for the index and for the returned skin, which must agree: "arm" in a request named
    // "hero" becomes "hero/arm" in both.
    auto newName = [&](std::string_view old) { return fmt::format("{}/{}", request.name, old); };
    PixelImage pixels(layout->width, layout->height, 4);
    std::string index = "sprites:\n";
    // The pages' pixels are read for the copy and let go of after it, however it ends.
    std::vector<const AtlasPage*> read;
    // Declared after `read`, so it is destroyed first, while the list still exists.
    struct LetGo {
        std::vector<const AtlasPage*>& pages;
        ~LetGo() {
            for (const AtlasPage* p : pages) p->DropPixels();
        }
    } letGo{read};
    for (const RigAtlasLayout::Place& place : layout->places) {
        Source s = FindSource(place.sprite);
        // Sprites often share a page; it is listed once, and before its pixels are asked for, so
        // that a failed read is let go of as well.
        if (std::find(read.begin(), read.end(), s.page) == read.end()) read.push_back(s.page);
        const PixelImage* page = s.page->Pixels();
        if (!page) return fail(fmt::format("the page of {} cannot be read", place.sprite));
        CopySprite(*page, *s.sprite, pixels, place.x, place.y);
        const Sprite& old = *s.sprite;
        // Only the name and rect are new. Pivot, border and pixels per unit carry over, so the
        // sprite keeps its size and anchor when drawn.
        index += fmt::format(
            "  - {{name: \"{}\", rect: [{}, {}, {}, {}], pivot: [{}, {}], border: [{}, {}, {}, {}], "
            "pixelsPerUnit: {}}}\n",
            newName(place.sprite), place.x, place.y, place.width, place.height, old.pivot.x, old.pivot.y,
            old.border.x, old.border.y, old.border.z, old.border.w, old.pixelsPerUnit);
    }
    // Without entries the key would hold a YAML null instead of an empty list.
    if (layout->places.empty()) index = "sprites: []\n";
    std::unique_ptr<AtlasPage> page;
    try {
        // A throw while parsing becomes the same warning and empty result as the other failures.
        page = AtlasPage::Parse(index, pixels, request.name);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    if (!AddRuntimeAtlasPage(std::move(page), request.name))
        return fail("that name is taken by an earlier repack");
    return RepackedSkin(skin, request.name, newName, material);
}

// `name` is the request's name, under which the page was added. Skins repacked onto it name
// sprites that are gone afterwards.
bool ReleaseRepackedAtlas(const std::string& name) { return RemoveRuntimeAtlasPage(name); }

// Builds a request only to learn which sprites a repack would copy; the name "ahead" reaches no
// atlas page. Sprites that are on no page are skipped without a warning, which the repack itself
// gives.
void ReadRepackSourcesAhead(const RigSkin& skin) {
    for (const std::string& name : MakeRepackRequest(skin, "ahead").sprites)
        if (Source s = FindSource(name); s.page) s.page->ReadPixelsAhead();
}
