/*
 * Collects a skin's sprites, finds room for them on one atlas and rebuilds the skin around new
 * sprite names. The request feeds LayoutRepack, which learns sizes through a callback and handles
 * no pixels. RepackedSkin needs just a mapping of names, not the layout.
 */
#include "platform/animation/rig/RigRepack.h"

#include <stb_rect_pack.h>

#include <algorithm>

RigRepackRequest MakeRepackRequest(const RigSkin& skin, std::string name) {
    RigRepackRequest request;
    request.name = std::move(name);
    request.sprites = skin.SpriteNames();
    return request;
}

RigSkin RepackedSkin(const RigSkin& skin, std::string name,
                     const std::function<std::string(std::string_view)>& spriteFor,
                     const std::string& material) {
    RigSkin repacked(std::move(name));
    // Slot numbers and attachment names carry over, so a pose finds the same names in the new
    // skin.
    for (int slot = 0; slot < skin.SlotCount(); ++slot)
        for (const RigSkin::Entry& entry : skin.SlotEntries(slot))
            repacked.Set(slot, entry.name,
                         entry.attachment.Remapped(spriteFor(entry.attachment.sprite), material));
    return repacked;
}

const RigAtlasLayout::Place* RigAtlasLayout::Find(std::string_view sprite) const {
    for (const Place& place : places)
        if (place.sprite == sprite) return &place;
    return nullptr;
}

std::optional<RigAtlasLayout> LayoutRepack(
    const RigRepackRequest& request,
    const std::function<std::optional<glm::ivec2>(std::string_view)>& sizeOf) {
    const int pad = std::max(request.padding, 0);
    std::vector<stbrp_rect> rects(request.sprites.size());
    for (size_t i = 0; i < request.sprites.size(); ++i) {
        std::optional<glm::ivec2> size = sizeOf(request.sprites[i]);
        if (!size || size->x <= 0 || size->y <= 0) return std::nullopt;
        // The id ties a rectangle to its sprite and is what the result is indexed by below.
        rects[i].id = static_cast<int>(i);
        // Each rectangle carries the gap on its far sides; the near edges of the atlas get theirs by
        // packing into an area moved in by one gap.
        rects[i].w = size->x + pad;
        rects[i].h = size->y + pad;
    }
    // stb_rect_pack wants at least as many nodes as the area is wide; no width tried exceeds
    // maxSize, so one allocation serves every attempt.
    std::vector<stbrp_node> nodes(std::max(request.maxSize, 1));
    // Square first, then twice as wide, then the next square: the first that holds everything wins.
    for (int side = 16; side <= request.maxSize; side *= 2) {
        for (int width : {side, side * 2}) {
            if (width > request.maxSize) continue;
            int height = side;
            if (width - pad <= 0 || height - pad <= 0) continue;
            stbrp_context context;
            stbrp_init_target(&context, width - pad, height - pad, nodes.data(),
                              static_cast<int>(nodes.size()));
            // Packing writes into the rectangles, so each size starts from a fresh copy.
            std::vector<stbrp_rect> trial = rects;
            if (!stbrp_pack_rects(&context, trial.data(), static_cast<int>(trial.size()))) continue;
            RigAtlasLayout layout;
            layout.width = width;
            layout.height = height;
            layout.places.resize(trial.size());
            // Adding the gap to the position and taking it off the size gives the sprite's own
            // area. With padding 2, a sprite 30 wide packs as 32; at packed x 0 it covers columns
            // 2 to 31, and a neighbour packed at 32 starts at 34, leaving two columns clear.
            for (const stbrp_rect& r : trial)
                layout.places[r.id] = {request.sprites[r.id], r.x + pad, r.y + pad, r.w - pad, r.h - pad};
            return layout;
        }
    }
    return std::nullopt;
}
