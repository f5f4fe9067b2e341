/*
 * Fills small atlases with blocks of known bytes to check packing, growth and the size limit. The
 * constructor takes the starting side and the largest side, and Add returns the region it chose,
 * or nothing when the block cannot be placed.
 */
#include "platform/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Regions are half open, so neighbours that touch do not overlap: x 0 with width 5 and x 5 give 5
// < 5, which is false.
bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

TEST(GlyphAtlas, GrowsWithoutMovingOrOverlappingWhatItHolds) {
    GlyphAtlas atlas(64, 512);
    std::vector<AtlasRegion> regions;
    std::vector<std::vector<uint8_t>> images;
    for (int i = 0; i < 120; ++i) {
        // Widths run from 5 to 21 and heights from 7 to 19. Block i is filled with i + 1, so the
        // values 1 to 120 are distinct and nonzero, and a misplaced copy shows up.
        const int w = 5 + i % 17, h = 7 + i % 13;
        images.emplace_back(size_t(w) * h, uint8_t(i + 1));
        auto region = atlas.Add(w, h, images.back().data());
        ASSERT_TRUE(region) << i;
        regions.push_back(*region);
    }
    EXPECT_GT(atlas.Width() * atlas.Height(), 64 * 64);
    for (size_t i = 0; i < regions.size(); ++i) {
        const AtlasRegion& r = regions[i];
        ASSERT_LE(r.x + r.width, atlas.Width());
        ASSERT_LE(r.y + r.height, atlas.Height());
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(Overlap(r, regions[j])) << i << " and " << j;
        // Every block still holds its own bytes after all the growing.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                ASSERT_EQ(atlas.Pixels()[size_t(r.y + y) * atlas.Width() + r.x + x], uint8_t(i + 1));
    }
}

TEST(GlyphAtlas, RefusesWhenFullAtItsLargest) {
    GlyphAtlas atlas(32, 64);
    std::vector<uint8_t> block(30 * 30, 9);
    int placed = 0;
    while (atlas.Add(30, 30, block.data())) ++placed;
    // At the full 64 x 64 two blocks of 30 fit along a side, which makes four.
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(atlas.Width(), 64);
    EXPECT_FALSE(atlas.Add(100, 2, block.data()));
}
