#include "AtlasPacker.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(AtlasPacker, LastPageIsAsSmallAsItsSpritesAllow) {
    // Sides need not be powers of two: a 100x30 sprite with its rim and padding needs 108x38, and
    // sides are kept to multiples of four.
    PackLayout lone = PackSprites({{100, 30}}, 2048, 2, 2);
    ASSERT_EQ(lone.pages.size(), 1u);
    EXPECT_EQ(lone.pages[0].width, 108);
    EXPECT_EQ(lone.pages[0].height, 40);
    // A sprite that fills its page exactly (a texture that repeats) keeps the page its own size.
    PackLayout exact = PackSprites({{64, 64}}, 2048, 0, 0);
    EXPECT_EQ(exact.pages[0].width, 64);
    EXPECT_EQ(exact.pages[0].height, 64);
    // Many sprites: the pages hold them with little to spare.
    std::vector<PackSize> sizes = Sizes(300, 200);
    PackLayout many = PackSprites(sizes, 1024, 2, 2);
    ExpectSound(sizes, many, 1024, 2, 2);
    long long used = 0, pages = 0;
    for (const PackSize& s : sizes) used += (s.width + 6LL) * (s.height + 6LL);
    for (const PackLayout::Page& page : many.pages) pages += static_cast<long long>(page.width) * page.height;
    EXPECT_LT(pages, used * 5 / 4);
}

TEST(AtlasPacker, KeepsSpritesDrawnTogetherOnOnePage) {
    // Three strips, of which only two fit a page. Left alone the packer puts the first two together;
    // groups decide which two share.
    std::vector<PackSize> strips = {{200, 100}, {200, 100}, {200, 100}};
    struct Case {
        PackGroups groups;
        std::vector<size_t> together;
    } cases[] = {
        {{{0, 2}}, {0, 2}},
        {{{1, 2}}, {1, 2}},
        {{{2, 1}, {1, 2}}, {1, 2}},     // the same group twice, in another order
        {{{0, 1, 2}, {0, 2}}, {0, 2}},  // a group too large for a page does not stop one that fits
    };
    for (const Case& c : cases) {
        PackLayout layout = PackSprites(strips, 256, 2, 2, c.groups);
        ExpectSound(strips, layout, 256, 2, 2);
        EXPECT_EQ(layout.pages.size(), 2u);
        EXPECT_EQ(layout.places[c.together[0]].page, layout.places[c.together[1]].page)
            << c.together[0] << " and " << c.together[1];
    }

    // Scenes sharing a backdrop, each with a landmark of its own, too much for one page: the backdrop
    // and as many whole scenes as fit go on the first page.
    std::vector<PackSize> art = {{1000, 250}, {1000, 250}, {1400, 900}, {900, 900}, {800, 800}, {1200, 1000}};
    PackGroups scenes = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 1, 5}};
    PackLayout layout = PackSprites(art, 2048, 2, 2, scenes);
    ExpectSound(art, layout, 2048, 2, 2);
    EXPECT_EQ(layout.pages.size(), 2u);
    int whole = 0;
    for (const std::vector<size_t>& scene : scenes)
        whole += std::all_of(scene.begin(), scene.end(), [&](size_t sprite) {
            return layout.places[sprite].page == layout.places[scene[0]].page;
        });
    EXPECT_EQ(whole, 3);
    EXPECT_THROW(PackSprites(art, 2048, 2, 2, {{0, 6}}), PackError);
}

TEST(AtlasPacker, GivesPiecesKeptApartAPageEachAfterTheRest) {
    // The same scenes, their landmarks kept apart: the backdrop shares a page with nothing it is not
    // drawn with, and each landmark's page is no larger than it.
    std::vector<PackSize> art = {{1000, 250}, {1000, 250}, {1400, 900}, {900, 900}, {800, 800}, {1200, 1000}};
    PackGroups scenes = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 1, 5}};
    std::vector<bool> alone = {false, false, true, true, true, true};
    PackLayout layout = PackSprites(art, 2048, 2, 2, scenes, false, alone);
    ExpectSound(art, layout, 2048, 2, 2);
    ASSERT_EQ(layout.pages.size(), 5u);
    EXPECT_EQ(layout.places[0].page, 0);
    EXPECT_EQ(layout.places[1].page, 0);
    for (size_t i = 2; i < art.size(); ++i) {
        EXPECT_EQ(layout.places[i].page, int(i) - 1) << "in input order, after the shared page";
        const PackLayout::Page& page = layout.pages[layout.places[i].page];
        EXPECT_LE(page.width, art[i].width + 12);
        EXPECT_LE(page.height, art[i].height + 12);
    }
    // Nothing kept apart packs as before; a sprite too large is named by its own number.
    PackLayout plain = PackSprites(art, 2048, 2, 2, scenes, false, std::vector<bool>(art.size(), false));
    EXPECT_EQ(plain.pages.size(), PackSprites(art, 2048, 2, 2, scenes).pages.size());
    try {
        PackSprites({{10, 10}, {3000, 10}}, 2048, 2, 2, {}, false, {true, false});
        ADD_FAILURE() << "no error";
    } catch (const PackError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("sprite 1 ")) << e.what();
    }
}

TEST(AtlasPacker, RefusesASpriteLargerThanAPage) {
    EXPECT_THROW(PackSprites({{10, 10}, {2046, 20}}, 2048, 2, 2), PackError);
    EXPECT_THROW(PackSprites({{0, 10}}, 2048, 2, 2), PackError);
    EXPECT_NO_THROW(PackSprites({{2040, 2040}}, 2048, 2, 2));
}
