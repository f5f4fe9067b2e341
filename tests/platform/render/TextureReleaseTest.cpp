// Textures read from files give back their GPU copy when left undrawn, and come back when drawn again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/Texture.h"
#include "platform/render/GpuTest.h"

namespace fs = std::filesystem;

namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

class TextureReleaseTest : public GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        dir = fs::temp_directory_path() / ("texture-release-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        PixelImage red;
        red.width = red.height = 2;
        red.channels = 4;
        red.pixels = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(red.SavePng((dir / "red.png").string()));
    }
    void TearDown() override { fs::remove_all(dir); }

    Color Drawn(const Texture& texture) {
        Start();
        queue->Submit({.texture = &texture}, Box({0, 0, 64, 64}));
        Color c = Finish().At(32, 32);
        Texture::EndDrawnFrame();
        return c;
    }

    fs::path dir;
};

TEST_F(TextureReleaseTest, ReleasesOnlyWhatWasNotDrawnAndReadsItAgain) {
    auto idle = Texture::Later((dir / "red.png").string());
    auto busy = Texture::Later((dir / "red.png").string());
    ExpectColor(Drawn(*idle), kRed);
    uint64_t since = Texture::DrawnFrames();
    ExpectColor(Drawn(*busy), kRed);
    int live = Texture::LiveCount();

    EXPECT_EQ(Texture::ReleaseUndrawnSince(since), 1);
    EXPECT_EQ(Texture::LiveCount(), live - 1);
    EXPECT_TRUE(idle->Valid());
    EXPECT_EQ(Texture::ReleaseUndrawnSince(since), 0) << "a released texture is not released twice";

    // Drawn again, it is read from its file; a moved texture keeps its file too.
    Texture moved = std::move(*idle);
    ExpectColor(Drawn(moved), kRed);
    EXPECT_EQ(Texture::LiveCount(), live);
    EXPECT_EQ(Texture::ReleaseUndrawnSince(Texture::DrawnFrames() + 1), 2);
    ExpectColor(Drawn(moved), kRed);
}

TEST_F(TextureReleaseTest, KeepsPixelsGivenSinceTheFile) {
    auto texture = Texture::Later((dir / "red.png").string());
    const std::vector<uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    texture->Upload(green);
    ExpectColor(Drawn(*texture), kGreen);
    EXPECT_EQ(Texture::ReleaseUndrawnSince(Texture::DrawnFrames() + 1), 0);
    ExpectColor(Drawn(*texture), kGreen);
}
}  // namespace
