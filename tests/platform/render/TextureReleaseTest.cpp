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

TEST_F(TextureReleaseTest, AWantedTextureIsPassedByUntilTheReleaseAfterTheNextChange) {
    auto early = Texture::Later((dir / "red.png").string());  // wanted before the scenes change
    auto late = Texture::Later((dir / "red.png").string());   // wanted after they change
    auto drawn = Texture::Later((dir / "red.png").string());  // wanted, then drawn
    for (auto* t : {early.get(), late.get(), drawn.get()}) ExpectColor(Drawn(*t), kRed);
    early->Want();
    drawn->Want();
    Texture::EndDrawnFrame();
    uint64_t change = Texture::DrawnFrames();
    late->Want();
    ExpectColor(Drawn(*drawn), kRed);
    Texture::EndDrawnFrame();

    // Release since the change: the two still wanted are passed by; the one drawn since stays too.
    EXPECT_EQ(Texture::ReleaseUndrawnSince(change), 0);
    // The next change: the early want has had its release; the late one is for this change.
    uint64_t next = Texture::DrawnFrames() + 1;
    EXPECT_EQ(Texture::ReleaseUndrawnSince(next), 2) << "the early and the drawn one go";
    EXPECT_EQ(Texture::ReleaseUndrawnSince(next + 1), 1) << "the late one goes a change later";
    EXPECT_EQ(Texture::PreparingCount(), 0);

    // Wanted when given back, it is read ahead again, and that survives a release too.
    early->Want();
    EXPECT_EQ(Texture::PreparingCount(), 1);
    EXPECT_EQ(Texture::ReleaseUndrawnSince(Texture::DrawnFrames() + 1), 0);
    EXPECT_EQ(Texture::PreparingCount(), 1);
    while (Texture::UploadPrepared(1) > 0) {
    }
    ExpectColor(Drawn(*early), kRed);
}

TEST_F(TextureReleaseTest, AClosedScreenLetsGoOnlyOfWhatNothingElseDrewSince) {
    auto only = Texture::Later((dir / "red.png").string());    // drawn by the closed screen alone
    auto shared = Texture::Later((dir / "red.png").string());  // drawn by others after it closed
    auto wanted = Texture::Later((dir / "red.png").string());  // wanted for later
    auto other = Texture::Later((dir / "red.png").string());   // undrawn, but not the screen's
    auto gone = Texture::Later((dir / "red.png").string());    // freed since it was named
    for (auto* t : {only.get(), shared.get(), wanted.get(), other.get(), gone.get()})
        ExpectColor(Drawn(*t), kRed);
    uint64_t closed = Texture::DrawnFrames();
    std::vector<const Texture*> screen{only.get(), shared.get(), wanted.get(), gone.get()};
    gone.reset();
    wanted->Want();
    ExpectColor(Drawn(*shared), kRed);
    Texture::EndDrawnFrame();

    EXPECT_EQ(Texture::ReleaseUndrawnOf(screen, closed), 1);
    EXPECT_EQ(Texture::ReleaseUndrawnOf(screen, closed), 0) << "a released texture is not released twice";
    EXPECT_EQ(Texture::ReleaseUndrawnSince(Texture::DrawnFrames() + 1), 2)
        << "the one drawn since and the other were still up; the wanted one passes by this release";
    ExpectColor(Drawn(*only), kRed);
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
