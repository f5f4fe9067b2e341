/*
 * Lays out sprites on as few and as small pages as a greedy search finds, using stb_rect_pack for
 * the placing. PackSprites fills one page per turn: when everything left fits on one page, Packer
 * looks for the smallest such page; otherwise it fills a page of the largest size, whole groups
 * first. Packer adds the margins to each sprite and keeps the result of its latest attempt, so
 * places must be read straight after the attempt they belong to. The second PackSprites handles
 * sprites that need pages of their own and passes the rest to the first. Sprites are known by
 * their index in `sizes` throughout.
 */
#include "AtlasPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <string>

namespace {

// Sides are kept to multiples of this, which every texture format and upload is happy with.
constexpr int SideStep = 4;

// 5 becomes 8, and 8 stays 8.
int RoundUp(int value) { return (value + SideStep - 1) / SideStep * SideStep; }

// Power-of-two page shapes, smallest area first.
std::vector<PackLayout::Page> PowerOfTwoShapes(int maxPage) {
    std::vector<PackLayout::Page> shapes;
    // Each side gives a half-height page and then a square one, so areas double from step to step:
    // a limit of 256 gives 64x32, 64x64, 128x64, 128x128, 256x128 and 256x256. The loop stops
    // short of maxPage, whose two shapes are added after it, the half one only if its height is at
    // least 32.
    for (int side = 64; side < maxPage; side *= 2) {
        shapes.push_back({side, side / 2});
        shapes.push_back({side, side});
    }
    if (maxPage / 2 >= 32) shapes.push_back({maxPage, maxPage / 2});
    shapes.push_back({maxPage, maxPage});
    return shapes;
}

// Tries sprites on pages of a given shape. It refers to the caller's `sizes`, which must outlive
// it, and `rects` and `nodes` are reused from one attempt to the next.
struct Packer {
    const std::vector<PackSize>& sizes;
    int padding, extrude;
    bool powerOfTwo;
    std::vector<stbrp_rect> rects;
    std::vector<stbrp_node> nodes;

    // Counts the extruded edge on both sides but the padding only once; the padding on the other
    // side comes from shrinking the page in Try and shifting the places in PackSprites. With width
    // 10, extrude 2 and padding 3 a rect is 17 wide: the sprite starts at 5, its edge ends at 17,
    // and a neighbour's edge starts at 20, 3 pixels on.
    stbrp_rect RectOf(size_t sprite) const {
        stbrp_rect rect{};
        rect.id = static_cast<int>(sprite);
        rect.w = sizes[sprite].width + 2 * extrude + padding;
        rect.h = sizes[sprite].height + 2 * extrude + padding;
        return rect;
    }

    // Packs `first` and then, into what room is left, `then`, on one page of the given shape. The
    // results are in `rects`, `first`'s before `then`'s; returns how many were placed.
    size_t Try(const std::vector<size_t>& first, const std::vector<size_t>& then, int pageWidth,
               int pageHeight) {
        rects.clear();
        int width = pageWidth - padding, height = pageHeight - padding;
        // With at least as many nodes as the page is wide, stb_rect_pack need not round widths up
        // to coarser steps.
        nodes.resize(static_cast<size_t>(std::max(width, 1)));
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
        // Both parts go through the same context, so the second is packed round the first. The
        // start is kept as an index because adding rects may move the vector's storage.
        for (const std::vector<size_t>* part : {&first, &then}) {
            size_t start = rects.size();
            for (size_t sprite : *part) rects.push_back(RectOf(sprite));
            if (rects.size() > start)
                stbrp_pack_rects(&context, rects.data() + start, static_cast<int>(rects.size() - start));
        }
        return static_cast<size_t>(
            std::count_if(rects.begin(), rects.end(), [](auto& r) { return r.was_packed; }));
    }

    // Overwrites `rects`, so after a search they hold the last shape tried and not necessarily the
    // one chosen.
    bool Fits(const std::vector<size_t>& sprites, int pageWidth, int pageHeight) {
        return Try(sprites, {}, pageWidth, pageHeight) == sprites.size();
    }

    // The page of least area that holds all of `sprites`, or none (width 0) when no page up to
    // maxPage does. For each width the least height is found by halving: on a taller page the
    // skyline places the same rects the same way, so a height that holds them all stays enough.
    PackLayout::Page Tightest(const std::vector<size_t>& sprites, int maxPage) {
        // The largest page is tried first: if it cannot hold them, no search is needed, and
        // everything below may count on at least one shape that fits.
        if (!Fits(sprites, maxPage, maxPage)) return {};
        // Shapes come by rising area, so the first that fits is the answer. The last is the full
        // page, which was just found to fit, so this loop always returns when `powerOfTwo` is set.
        if (powerOfTwo)
            for (const PackLayout::Page& shape : PowerOfTwoShapes(maxPage))
                if (Fits(sprites, shape.width, shape.height)) return shape;
        int widest = 0, tallest = 0;
        for (size_t sprite : sprites) {
            stbrp_rect rect = RectOf(sprite);
            widest = std::max(widest, rect.w);
            tallest = std::max(tallest, rect.h);
        }
        PackLayout::Page best{maxPage, maxPage};
        // A rect already includes one padding; the other is added here because Try takes it off
        // the page.
        std::vector<int> heights = Sides(tallest + padding, maxPage);
        for (int width : Sides(widest + padding, maxPage)) {
            // Widths only grow, so once a width at the least possible height is no smaller than
            // the best page, no later width can win.
            if (static_cast<long long>(width) * heights.front() >=
                static_cast<long long>(best.width) * best.height)
                break;
            // Makes sure that the last height, maxPage, holds them, which the halving below starts
            // from.
            if (!Fits(sprites, width, maxPage)) continue;
            size_t low = 0, high = heights.size() - 1;  // heights[high] holds them
            while (low < high) {
                // `middle` is always below `high`, so either branch narrows the range. It ends
                // with `high` on the least height found to hold them.
                size_t middle = (low + high) / 2;
                if (Fits(sprites, width, heights[middle])) {
                    high = middle;
                } else {
                    low = middle + 1;
                }
            }
            // Only a strictly smaller area replaces the best, so of equal pages the narrowest
            // found stays.
            if (static_cast<long long>(width) * heights[high] <
                static_cast<long long>(best.width) * best.height)
                best = {width, heights[high]};
        }
        return best;
    }

    // Page sides from `least` up: multiples of SideStep below maxPage, then maxPage itself.
    static std::vector<int> Sides(int least, int maxPage) {
        std::vector<int> sides;
        for (int side = RoundUp(least); side < maxPage; side += SideStep) sides.push_back(side);
        sides.push_back(maxPage);
        return sides;
    }
};

}  // namespace

namespace {
// Rejects input that could never be placed, before any packing. With maxPage 64, padding 2 and
// extrude 1 the room is 58: such a sprite makes a rect of 62, just what Try leaves of the page.
// Group members are checked as well, because they are used as indexes later.
void CheckSizes(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude,
                const PackGroups& groups) {
    int room = maxPage - 2 * padding - 2 * extrude;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width <= 0 || sizes[i].height <= 0)
            throw PackError("sprite " + std::to_string(i) + " is empty");
        if (sizes[i].width > room || sizes[i].height > room)
            throw PackError("sprite " + std::to_string(i) + " (" + std::to_string(sizes[i].width) + "x" +
                            std::to_string(sizes[i].height) + " px) is larger than a page allows (" +
                            std::to_string(room) + " px)");
    }
    for (const std::vector<size_t>& group : groups)
        for (size_t sprite : group)
            if (sprite >= sizes.size()) throw PackError("a group names sprite " + std::to_string(sprite));
}
}  // namespace

PackLayout PackSprites(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude,
                       const PackGroups& groups, bool powerOfTwo) {
    CheckSizes(sizes, maxPage, padding, extrude, groups);
    PackLayout layout;
    layout.places.resize(sizes.size());
    Packer packer{sizes, padding, extrude, powerOfTwo, {}, {}};
    std::vector<bool> placed(sizes.size(), false);
    std::vector<size_t> pending(sizes.size());
    for (size_t i = 0; i < pending.size(); ++i) pending[i] = i;
    while (!pending.empty()) {
        std::vector<size_t> first, then;
        // Asked anew for each page, so the sprites left for the last page get the smallest shape
        // that holds them.
        PackLayout::Page shape = packer.Tightest(pending, maxPage);
        if (shape.width == 0) {
            // More than a page: whole groups first, each adding the least area to the page that
            // still fits (so a group sharing most of its sprites with the page comes early), then
            // whatever else fits round them.
            shape = {maxPage, maxPage};
            // `chosen` marks sprites picked for this page by way of a group, `placed` those
            // already on a finished page.
            std::vector<bool> chosen(sizes.size(), false);
            std::vector<size_t> open(groups.size());
            for (size_t g = 0; g < open.size(); ++g) open[g] = g;
            for (;;) {
                struct Candidate {
                    long long area;
                    size_t group;
                    std::vector<size_t> adds;
                };
                std::vector<Candidate> candidates;
                for (size_t g : open) {
                    // Only members not yet on a page count, each once even if the group repeats
                    // it. With sprite 1 chosen, the group {1, 2, 2} adds just the area of 2.
                    Candidate c{0, g, {}};
                    for (size_t sprite : groups[g]) {
                        if (placed[sprite] || chosen[sprite]) continue;
                        if (std::find(c.adds.begin(), c.adds.end(), sprite) != c.adds.end()) continue;
                        c.adds.push_back(sprite);
                        stbrp_rect rect = packer.RectOf(sprite);
                        c.area += static_cast<long long>(rect.w) * rect.h;
                    }
                    // A group with nothing left to add drops out here.
                    if (!c.adds.empty()) candidates.push_back(std::move(c));
                }
                // Equal areas go by group number, so that the order, and with it the layout, is
                // the same on every run.
                std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
                    return a.area != b.area ? a.area < b.area : a.group < b.group;
                });
                // A group that does not fit now never will on this page, which only fills up.
                std::vector<size_t> still;
                bool took = false;
                for (const Candidate& c : candidates) {
                    // One group is taken per round, because it changes what the others would add.
                    // The rest are carried over untried, while those that failed before it are
                    // dropped for this page.
                    if (took) {
                        still.push_back(c.group);
                        continue;
                    }
                    std::vector<size_t> trial = first;
                    trial.insert(trial.end(), c.adds.begin(), c.adds.end());
                    // Packs the whole selection afresh, since the new sprites may only fit if the
                    // earlier ones are placed differently.
                    if (!packer.Fits(trial, shape.width, shape.height)) continue;
                    first = std::move(trial);
                    for (size_t sprite : c.adds) chosen[sprite] = true;
                    took = true;
                }
                if (!took) break;
                std::sort(still.begin(), still.end());
                open = std::move(still);
            }
            // Members of groups that did not fit come in here singly, so a group too large for a
            // page is split and does not block the packing.
            for (size_t sprite : pending)
                if (!chosen[sprite]) then.push_back(sprite);
        } else {
            first = pending;
        }
        // Run again even after a successful Fits, because `rects` may hold another shape's
        // attempt. At least one sprite has to be placed, or the outer loop would never end.
        if (packer.Try(first, then, shape.width, shape.height) == 0)
            throw PackError("no sprite fits an empty page");

        int page = static_cast<int>(layout.pages.size());
        // A full page keeps only the rows and columns it uses, unless its shape is fixed.
        int usedWidth = powerOfTwo ? shape.width : 0, usedHeight = powerOfTwo ? shape.height : 0;
        for (const stbrp_rect& rect : packer.rects) {
            if (!rect.was_packed) continue;
            auto sprite = static_cast<size_t>(rect.id);
            // The place is the sprite's own top left corner, inside the padding and the extruded
            // edge.
            layout.places[sprite] = {page, rect.x + padding + extrude, rect.y + padding + extrude};
            placed[sprite] = true;
            usedWidth = std::max(usedWidth, rect.x + rect.w + padding);
            usedHeight = std::max(usedHeight, rect.y + rect.h + padding);
        }
        // Rounding up may pass a limit that is no multiple of 4: with a limit of 50, a used width
        // of 49 rounds to 52 and is cut back to 50.
        layout.pages.push_back({std::min(shape.width, powerOfTwo ? usedWidth : RoundUp(usedWidth)),
                                std::min(shape.height, powerOfTwo ? usedHeight : RoundUp(usedHeight))});
        std::vector<size_t> left;
        for (size_t sprite : pending)
            if (!placed[sprite]) left.push_back(sprite);
        pending = std::move(left);
    }
    return layout;
}

// Gives each sprite marked in `alone` its own page, after the pages the others share. If none is
// marked, and so also for an empty list, this is the plain packing.
PackLayout PackSprites(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude,
                       const PackGroups& groups, bool powerOfTwo, const std::vector<bool>& alone) {
    if (std::find(alone.begin(), alone.end(), true) == alone.end())
        return PackSprites(sizes, maxPage, padding, extrude, groups, powerOfTwo);
    if (alone.size() != sizes.size()) throw PackError("the sprites kept apart do not match the sizes");
    // Checked whole first, so that an error names a sprite by its own number.
    CheckSizes(sizes, maxPage, padding, extrude, groups);
    // `shared` leads from the reduced numbering back to the caller's, `number` the other way. If
    // only sprite 1 of three is alone, `shared` is {0, 2} and `number[2]` is 1.
    std::vector<size_t> shared, number(sizes.size());
    std::vector<PackSize> sharedSizes;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (!alone[i]) {
            number[i] = shared.size();
            shared.push_back(i);
            sharedSizes.push_back(sizes[i]);
        }
    PackGroups sharedGroups;
    for (const std::vector<size_t>& group : groups) {
        std::vector<size_t> kept;
        for (size_t sprite : group)
            if (!alone[sprite]) kept.push_back(number[sprite]);
        // A group left with one sprite or none no longer asks for anything.
        if (kept.size() > 1) sharedGroups.push_back(std::move(kept));
    }
    PackLayout layout;
    layout.places.resize(sizes.size());
    if (!shared.empty()) {
        PackLayout rest = PackSprites(sharedSizes, maxPage, padding, extrude, sharedGroups, powerOfTwo);
        // The shared pages come first, so their page numbers hold as they are.
        layout.pages = rest.pages;
        for (size_t k = 0; k < shared.size(); ++k) layout.places[shared[k]] = rest.places[k];
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!alone[i]) continue;
        // A packing of one sprite always calls its page 0, so the number is replaced by the count
        // of pages so far, taken before the new page is added.
        PackLayout own = PackSprites({sizes[i]}, maxPage, padding, extrude, {}, powerOfTwo);
        layout.places[i] = own.places[0];
        layout.places[i].page = static_cast<int>(layout.pages.size());
        layout.pages.push_back(own.pages[0]);
    }
    return layout;
}
