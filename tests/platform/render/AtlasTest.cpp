#include "platform/Atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/GpuTest.h"

namespace {
class AtlasTest : public GpuTest {};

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
}  // namespace
