#pragma once
// Places sprites on as few pages as it can, each page no larger than it must be, and keeps sprites
// that are drawn together on one page where they fit, since a sprite from another page breaks a batch.
#include <stdexcept>
#include <vector>

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PackLayout {
    struct Page {
        int width = 0, height = 0;
    };
    /// Where a sprite's own pixels start on its page (its extruded rim lies just outside).
    struct Place {
        int page = 0, x = 0, y = 0;
    };
    std::vector<Page> pages;
    std::vector<Place> places;  // one per input size, in input order
};

struct PackSize {
    int width = 0, height = 0;
};

/// Sprites drawn together (by one scene, say), as indices into the sizes. A group that fits a page
/// is never split over two; groups may overlap.
using PackGroups = std::vector<std::vector<size_t>>;

/// Pages are at most maxPage square. Their sides are multiples of 4 but need not be powers of two,
/// unless `powerOfTwo` asks for it (a page used whole as a texture that repeats): then each page is
/// square or twice as wide as high. Throws PackError when a sprite cannot fit even an empty page.
PackLayout PackSprites(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude,
                       const PackGroups& groups = {}, bool powerOfTwo = false);

/// As PackSprites, except that each sprite marked in `alone` is given a page of its own, after the
/// pages of the others: a large piece that only one scene draws then costs no other scene memory.
PackLayout PackSprites(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude,
                       const PackGroups& groups, bool powerOfTwo, const std::vector<bool>& alone);
