// Textures read from files can be prepared: read on a worker thread and sent up in bands of rows over
// several frames. Whatever state a preparation is in, drawing the texture shows its whole picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Texture.h"
#include "platform/render/GpuTest.h"

namespace fs = std::filesystem;

namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
constexpr int kWide = 4, kTall = 300;  // several bands of rows

class TexturePrepareTest : public GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        dir = fs::temp_directory_path() / ("texture-prepare-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Red in the top rows of the file, green in the bottom ones: a band sent up in the wrong
        // place, or not at all, shows.
        PixelImage image(kWide, kTall, 4);
        for (int y = 0; y < kTall; ++y)
            for (int x = 0; x < kWide; ++x) {
                uint8_t* p = &image.pixels[(size_t(y) * kWide + x) * 4];
                bool top = y < kTall / 2;
                p[0] = top ? 255 : 0;
                p[1] = top ? 0 : 255;
                p[2] = 0;
                p[3] = 255;
            }
        file = (dir / "halves.png").string();
        ASSERT_TRUE(image.SavePng(file));
    }
    void TearDown() override {
        while (Texture::PreparingCount()) Texture::UploadPrepared(1);
        fs::remove_all(dir);
    }

    /// The texture's top and bottom as drawn over the whole target (the file's first row at v = 0,
    /// which the test box puts at the top).
    std::pair<Color, Color> Drawn(const Texture& texture) {
        Start();
        queue->Submit({.texture = &texture}, Box({0, 0, 64, 64}));
        PixelImage pixels = Finish();
        return {pixels.At(32, 60), pixels.At(32, 4)};
    }

    /// Frames of uploads with no time to spare, until none is left; how many it took.
    static int UploadAll() {
        int frames = 0;
        auto start = std::chrono::steady_clock::now();
        while (Texture::UploadPrepared(0) > 0) {
            ++frames;
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    fs::path dir;
    std::string file;
};

TEST_F(TexturePrepareTest, GoesUpInBandsOverSeveralFramesAndDrawsWhole) {
    auto texture = Texture::Later(file);
    int live = Texture::LiveCount();
    size_t bytes = Texture::LiveBytes();
    texture->Prepare();
    texture->Prepare();  // once is enough
    EXPECT_EQ(Texture::PreparingCount(), 1);
    EXPECT_GE(UploadAll(), 3) << "300 rows go up a band at a time when there is no time to spare";
    EXPECT_EQ(Texture::PreparingCount(), 0);
    EXPECT_EQ(Texture::LiveCount(), live + 1);
    EXPECT_EQ(Texture::LiveBytes(), bytes + size_t(kWide) * kTall * 4);
    auto [top, bottom] = Drawn(*texture);
    ExpectColor(top, kRed);
    ExpectColor(bottom, kGreen);
    // Up already: preparing it again does nothing.
    texture->Prepare();
    EXPECT_EQ(Texture::PreparingCount(), 0);
}

TEST_F(TexturePrepareTest, DrawnBeforeItIsAllUpItFinishesThere) {
    for (int framesFirst : {0, 1, 3}) {
        auto texture = Texture::Later(file);
        texture->Prepare();
        for (int i = 0; i < framesFirst; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Texture::UploadPrepared(0);
        }
        auto [top, bottom] = Drawn(*texture);
        ExpectColor(top, kRed, "top");
        ExpectColor(bottom, kGreen, "bottom");
        EXPECT_EQ(Texture::PreparingCount(), 0) << framesFirst;
    }
}

TEST_F(TexturePrepareTest, GoneOrBrokenPreparationsLeaveNothingBehind) {
    int live = Texture::LiveCount();
    size_t bytes = Texture::LiveBytes();
    {
        // Destroyed while a band or two is up.
        auto texture = Texture::Later(file);
        texture->Prepare();
        for (int i = 0; i < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Texture::UploadPrepared(0);
        }
    }
    EXPECT_EQ(Texture::PreparingCount(), 0);
    EXPECT_EQ(Texture::LiveCount(), live);
    EXPECT_EQ(Texture::LiveBytes(), bytes);

    // A file gone since: an error, no texture, nothing drawn from garbage.
    fs::copy_file(file, dir / "gone.png");
    auto gone = Texture::Later((dir / "gone.png").string());
    fs::remove(dir / "gone.png");
    gone->Prepare();
    UploadAll();
    EXPECT_EQ(Texture::PreparingCount(), 0);
    EXPECT_EQ(gone->Id(), 0u);
    EXPECT_EQ(Texture::LiveCount(), live);

    // Moved while being prepared: the new owner's picture goes up.
    auto source = Texture::Later(file);
    source->Prepare();
    Texture moved = std::move(*source);
    source.reset();
    EXPECT_EQ(Texture::PreparingCount(), 1);
    UploadAll();
    auto [top, bottom] = Drawn(moved);
    ExpectColor(top, kRed);
    ExpectColor(bottom, kGreen);
}

TEST_F(TexturePrepareTest, AReleasedTextureIsPreparedAgain) {
    auto texture = Texture::Later(file);
    texture->Prepare();
    UploadAll();
    Drawn(*texture);
    EXPECT_EQ(Texture::ReleaseUndrawnSince(Texture::DrawnFrames() + 1), 1);
    texture->Prepare();
    EXPECT_EQ(Texture::PreparingCount(), 1);
    UploadAll();
    auto [top, bottom] = Drawn(*texture);
    ExpectColor(top, kRed);
    ExpectColor(bottom, kGreen);
}
}  // namespace
