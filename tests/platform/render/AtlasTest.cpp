#include "platform/Atlas.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/GpuTest.h"

namespace {
class AtlasTest : public GpuTest {};
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

constexpr const char* kIndex = R"(
image: page.png
pixelsPerUnit: 20
sprites:
  - name: pip/body
    rect: [0, 0, 32, 16]
    pivot: [0.5, 0]
  - name: ui/panel
    rect: [32, 16, 32, 48]
    border: [4, 6, 4, 6]
    pixelsPerUnit: 10
)";

TEST_F(AtlasTest, ParsesSpritesWithPageCoordinates) {
    auto atlas = AtlasPage::Parse(kIndex, PixelImage(64, 64, 4));
    ASSERT_EQ(atlas->Sprites().size(), 2u);
    const Sprite* body = atlas->Find("pip/body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->texture, &atlas->PageTexture());
    EXPECT_EQ(body->Size(), Vec2(1.6f, 0.8f));
    EXPECT_EQ(body->pivot, Vec2(0.5f, 0));
    // Rows count from the page's top: the sprite's bottom edge is at v = 16 / 64.
    EXPECT_EQ(body->uvMin, Vec2(0, 0.25f));
    EXPECT_EQ(body->uvMax, Vec2(0.5f, 0));
    const Sprite* panel = atlas->Find("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Sliced());
    EXPECT_EQ(panel->pixelsPerUnit, 10);
    EXPECT_EQ(atlas->Find("missing"), nullptr);
}

TEST_F(AtlasTest, RefusesBrokenIndexes) {
    const char* broken[] = {
        "sprites:\n  - name: a\n    rect: [40, 0, 32, 16]\n",  // off the page
        "sprites:\n  - name: a\n    rect: [0, 0, 0, 16]\n",    // empty
        "sprites:\n  - name: a\n    rect: [0, 0, 8]\n",        // three numbers
        "sprites:\n  - rect: [0, 0, 8, 8]\n",                  // no name
        "sprites:\n  - name: a\n    rect: [0, 0, 8, 8]\n  - name: a\n    rect: [0, 0, 8, 8]\n",  // twice
        "sprites:\n  - name: a\n    rect: [0, 0, 8, 8]\n    border: [5, 0, 5, 0]\n",  // borders overlap
        "sprites: [\n",                                                               // not YAML
        "pixelsPerUnit: 0\nsprites: []\n",
    };
    for (const char* text : broken)
        EXPECT_THROW(AtlasPage::Parse(text, PixelImage(64, 64, 4)), std::runtime_error) << text;
}

TEST_F(AtlasTest, LoadsPageBesideItsIndex) {
    auto dir = std::filesystem::temp_directory_path() / "quiverdale-atlas-test";
    std::filesystem::create_directories(dir);
    PixelImage page(64, 64, 4);
    page.pixels[0] = 255;  // top-left texel red
    ASSERT_TRUE(page.SavePng((dir / "page.png").string()));
    std::ofstream(dir / "page.yaml") << kIndex;
    int before = Texture::LiveCount();
    auto atlas = AtlasPage::Load((dir / "page.yaml").string());
    EXPECT_EQ(atlas->PageTexture().Width(), 64);
    // The page is read for its size only; the pixels go up when first drawn.
    EXPECT_EQ(Texture::LiveCount(), before);
    EXPECT_NE(atlas->PageTexture().Id(), 0u);
    EXPECT_EQ(Texture::LiveCount(), before + 1);
    EXPECT_NE(atlas->Find("ui/panel"), nullptr);
    EXPECT_THROW(AtlasPage::Load((dir / "absent.yaml").string()), std::runtime_error);
    std::ofstream(dir / "orphan.yaml") << "image: absent.png\n";
    EXPECT_THROW(AtlasPage::Load((dir / "orphan.yaml").string()), std::runtime_error);
    std::filesystem::remove_all(dir);
}

// Pixels read ahead on a worker are the page's, taken by Pixels(); a drop while the read goes on
// waits for it and forgets it, and a page image gone since gives none, as a read in place does.
TEST_F(AtlasTest, PixelsReadAheadAreThePagesOwn) {
    auto dir = std::filesystem::temp_directory_path() / "quiverdale-atlas-ahead-test";
    std::filesystem::create_directories(dir);
    PixelImage page(64, 64, 4);
    page.pixels[0] = 255;
    page.pixels[64 * 64 * 4 - 1] = 7;
    ASSERT_TRUE(page.SavePng((dir / "page.png").string()));
    std::ofstream(dir / "page.yaml") << kIndex;
    auto atlas = AtlasPage::Load((dir / "page.yaml").string());
    atlas->ReadPixelsAhead();
    atlas->ReadPixelsAhead();  // one read at a time
    const PixelImage* ahead = atlas->Pixels();
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->pixels, page.pixels);
    atlas->ReadPixelsAhead();  // held already: nothing to read
    EXPECT_EQ(atlas->Pixels(), ahead);
    atlas->DropPixels();
    atlas->ReadPixelsAhead();
    atlas->DropPixels();
    std::filesystem::remove(dir / "page.png");
    Log::SetQuiet(true);
    atlas->ReadPixelsAhead();
    EXPECT_EQ(atlas->Pixels(), nullptr);
    Log::SetQuiet(false);
    std::filesystem::remove_all(dir);
}

// A baked page its sprites fill only in part is held as far as they reach and a few clear pixels
// more: the sprites still cut the same pixels out of it.
TEST_F(AtlasTest, HoldsOnlyThePartOfABakedPageItsSpritesUse) {
    auto dir = std::filesystem::temp_directory_path() / "quiverdale-atlas-part-test";
    std::filesystem::create_directories(dir);
    // Red where the sprites lie (0..16 x 0..8 and 16..24 x 8..16, from the top left), green elsewhere.
    PixelImage page(64, 64, 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool in = (x < 16 && y < 8) || (x >= 16 && x < 24 && y >= 8 && y < 16);
            uint8_t* p = &page.pixels[(size_t(y) * 64 + x) * 4];
            p[0] = in ? 255 : 0, p[1] = in ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    ASSERT_TRUE(page.SavePng((dir / "kit-0.png").string()));
    std::ofstream(dir / "kit.yaml") << R"(pages: [kit-0.png]
sprites:
  "wide": {page: 0, rect: [0, 0, 16, 8], size: [16, 8], pivot: [0.5, 0.5], border: [0, 0, 0, 0]}
  "small": {page: 0, rect: [16, 8, 8, 8], size: [8, 8], pivot: [0.5, 0.5], border: [0, 0, 0, 0]}
)";
    auto pages = AtlasPage::LoadAny((dir / "kit.yaml").string());
    ASSERT_EQ(pages.size(), 1u);
    const Texture& texture = pages[0]->PageTexture();
    EXPECT_EQ(texture.Width(), 28);
    EXPECT_EQ(texture.Height(), 20);
    const Sprite* small = pages[0]->Find("kit/small");
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->uvMin.x, 16.0f / 28);
    EXPECT_FLOAT_EQ(small->uvMax.x, 24.0f / 28);

    size_t bytes = Texture::LiveBytes();
    // The whole held texture over a 56 x 40 target, two pixels a texel, its first row at the top.
    Start();
    queue->Submit({.texture = &texture}, Box({0, 0, 56, 40}));
    PixelImage shot = Finish();
    EXPECT_EQ(Texture::LiveBytes(), bytes + 28 * 20 * 4);
    auto texel = [&](int x, int yFromTop) { return shot.At(x * 2 + 1, 40 - yFromTop * 2 - 1); };
    ExpectColor(texel(1, 1), kRed, "the wide sprite's first rows");
    ExpectColor(texel(14, 6), kRed, "its last rows, read at the page's own row length");
    ExpectColor(texel(20, 12), kRed, "the small sprite");
    ExpectColor(texel(26, 18), kGreen, "the clear edge kept past them");
    std::filesystem::remove_all(dir);
}
}  // namespace
