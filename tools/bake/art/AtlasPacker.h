#pragma once
// Places sprites on as few pages as it can, each page no larger than it must be.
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

/// Pages are at most maxPage square. Throws PackError when a sprite cannot fit even an empty page.
PackLayout PackSprites(const std::vector<PackSize>& sizes, int maxPage, int padding, int extrude);
