#include "AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <string>

namespace {

// Candidate page shapes, smallest area first: the last page usually holds only a few sprites.
std::vector<PackLayout::Page> PageShapes(int maxPage) {
    std::vector<PackLayout::Page> shapes;
    for (int side = 64; side < maxPage; side *= 2) {
        shapes.push_back({side, side / 2});
        shapes.push_back({side, side});
    }
    if (maxPage / 2 >= 32) shapes.push_back({maxPage, maxPage / 2});
    shapes.push_back({maxPage, maxPage});
    return shapes;
}

// Packs `pending` into one page of the given shape; returns how many were placed.
size_t TryPage(const std::vector<PackSize>& sizes, const std::vector<size_t>& pending, PackLayout::Page shape,
               int padding, int extrude, std::vector<stbrp_rect>& rects) {
    rects.clear();
    for (size_t i = 0; i < pending.size(); ++i) {
        const PackSize& size = sizes[pending[i]];
        stbrp_rect rect{};
        rect.id = static_cast<int>(i);
        rect.w = size.width + 2 * extrude + padding;
        rect.h = size.height + 2 * extrude + padding;
        rects.push_back(rect);
    }
    int width = shape.width - padding, height = shape.height - padding;
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    return static_cast<size_t>(
        std::count_if(rects.begin(), rects.end(), [](auto& r) { return r.was_packed; }));
}

}  // namespace

PackLayout PackSprites(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude) {
    PackLayout layout;
    layout.places.resize(sizes.size());
    int room = maxPage - 2 * padding - 2 * extrude;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width <= 0 || sizes[i].height <= 0)
            throw PackError("sprite " + std::to_string(i) + " is empty");
        if (sizes[i].width > room || sizes[i].height > room)
            throw PackError("sprite " + std::to_string(i) + " (" + std::to_string(sizes[i].width) + "x" +
                            std::to_string(sizes[i].height) + " px) is larger than a page allows (" +
                            std::to_string(room) + " px)");
    }

    std::vector<size_t> pending(sizes.size());
    for (size_t i = 0; i < pending.size(); ++i) pending[i] = i;
    const std::vector<PackLayout::Page> shapes = PageShapes(maxPage);
    std::vector<stbrp_rect> rects;
    while (!pending.empty()) {
        // The smallest shape that takes everything left, or else a full page of as much as fits.
        PackLayout::Page chosen = shapes.back();
        for (const PackLayout::Page& shape : shapes) {
            if (TryPage(sizes, pending, shape, padding, extrude, rects) == pending.size()) {
                chosen = shape;
                break;
            }
        }
        if (TryPage(sizes, pending, chosen, padding, extrude, rects) == 0)
            throw PackError("no sprite fits an empty page");

        int page = static_cast<int>(layout.pages.size());
        layout.pages.push_back(chosen);
        std::vector<size_t> left;
        for (const stbrp_rect& rect : rects) {
            size_t sprite = pending[static_cast<size_t>(rect.id)];
            if (!rect.was_packed) {
                left.push_back(sprite);
                continue;
            }
            layout.places[sprite] = {page, rect.x + padding + extrude, rect.y + padding + extrude};
        }
        std::sort(left.begin(), left.end());
        pending = std::move(left);
    }
    return layout;
}
