#include "AtlasPacker.h"

#include <gtest/gtest.h>

namespace {

// Sprites of varied sizes, from a fixed little generator so every run packs the same set.
std::vector<PackSize> Sizes(int count, int largest) {
    std::vector<PackSize> sizes;
    unsigned state = 12345;
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) % unsigned(largest) + 1; };
    for (int i = 0; i < count; ++i) sizes.push_back({int(next()), int(next())});
    return sizes;
}

void ExpectSound(const std::vector<PackSize>& sizes, const PackLayout& layout, int maxPage, int padding,
                 int extrude) {
    ASSERT_EQ(layout.places.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& a = layout.places[i];
        ASSERT_LT(a.page, int(layout.pages.size()));
        const auto& page = layout.pages[a.page];
        EXPECT_LE(page.width, maxPage);
        EXPECT_LE(page.height, maxPage);
        // The rim plus the padding stay on the page.
        EXPECT_GE(a.x - extrude - padding, 0);
        EXPECT_GE(a.y - extrude - padding, 0);
        EXPECT_LE(a.x + sizes[i].width + extrude + padding, page.width);
        EXPECT_LE(a.y + sizes[i].height + extrude + padding, page.height);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const auto& b = layout.places[j];
            if (a.page != b.page) continue;
            int gap = 2 * extrude + padding;  // rims apart by the padding
            bool apart = a.x + sizes[i].width + gap <= b.x || b.x + sizes[j].width + gap <= a.x ||
                         a.y + sizes[i].height + gap <= b.y || b.y + sizes[j].height + gap <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace

TEST(AtlasPacker, PlacesEverySpriteApartOnAsFewPagesAsNeeded) {
    struct Case {
        int count, largest, maxPage, padding, extrude;
        size_t pages;
    } cases[] = {
        {1, 30, 2048, 2, 2, 1},     // a lone small sprite gets a small page
        {40, 60, 2048, 2, 2, 1},    // a handful fit one page
        {300, 200, 1024, 2, 2, 0},  // too many for one page: they spill onto more
        {50, 120, 256, 0, 0, 0},    // no padding or rim: rects may touch but never overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<PackSize> sizes = Sizes(c.count, c.largest);
        PackLayout layout = PackSprites(sizes, c.maxPage, c.padding, c.extrude);
        ExpectSound(sizes, layout, c.maxPage, c.padding, c.extrude);
        if (c.pages) {
            EXPECT_EQ(layout.pages.size(), c.pages);
        } else {
            EXPECT_GT(layout.pages.size(), 1u);
        }
        if (c.count == 1) {
            EXPECT_LE(layout.pages[0].width, 64);
        }
    }
}

TEST(AtlasPacker, RefusesASpriteLargerThanAPage) {
    EXPECT_THROW(PackSprites({{10, 10}, {2046, 20}}, 2048, 2, 2), PackError);
    EXPECT_THROW(PackSprites({{0, 10}}, 2048, 2, 2), PackError);
    EXPECT_NO_THROW(PackSprites({{2040, 2040}}, 2048, 2, 2));
}
