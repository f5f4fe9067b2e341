/*
 * Draws boxes and sprites into an offscreen target or onto the screen, then reads pixels back to
 * check colour, orientation and size. Work is queued by Submit and reaches the bound target on
 * Flush, so tests that go on to another target or sample the texture flush first. Finish returns
 * the picture of the fixture's own target. At counts y from the bottom, while the stored rows run
 * from the top.
 */
#include "platform/RenderTarget.h"

#include <gtest/gtest.h>

#include "platform/ScreenEffects.h"
#include "platform/Sprite.h"
#include "platform/SpriteShape.h"
#include "platform/render/GpuTest.h"

namespace {
class RenderTargetTest : public GpuTest {};

TEST_F(RenderTargetTest, ReadsBackWhatACameraDrew) {
    Start(Colors::White, {0, 0, 1, 1});
    queue->Submit({.color = {1, 0, 0, 1}}, Box({0, 0, 16, 8}));  // lower-left corner
    PixelImage image = Finish();
    ASSERT_EQ(image.width, kSize);
    ExpectColor(image.At(2, 2), {1, 0, 0, 1});
    ExpectColor(image.At(2, 60), {0, 0, 1, 1});
    // Rows are stored from the top: the red corner is in the last rows.
    EXPECT_EQ(image.pixels[(size_t(kSize - 1) * kSize) * 4], 255);
    // The first byte is the red channel of the top left pixel, which shows the blue background.
    EXPECT_EQ(image.pixels[0], 0);
}

TEST_F(RenderTargetTest, TargetTextureDrawsUprightAsASprite) {
    Start(Colors::White, Colors::Black);
    queue->Submit({.color = {0, 1, 0, 1}}, Box({0, 0, 64, 16}));  // green along the bottom
    // The green strip has to be in the first target before the second one is bound and samples its
    // texture.
    queue->Flush();
    RenderTarget second(kSize, kSize);
    second.Bind();
    queue->Begin(camera);
    queue->Clear(Colors::Black);
    // The flag is set for a target's texture and left out below for a captured image, whose rows
    // start at the top.
    Sprite picture = Sprite::Whole(target->ColorTexture(), 1, true);
    picture.pivot = {0, 0};
    Geometry g;
    SpriteShape::Build(picture, {}, Mat4(1), g);
    queue->Submit({.texture = picture.texture}, g);
    queue->Flush();
    PixelImage image = second.ReadPixels();
    ExpectColor(image.At(30, 4), {0, 1, 0, 1});
    ExpectColor(image.At(30, 50), Colors::Black);
}

TEST_F(RenderTargetTest, CapturesTheScreenAsRgb) {
    GpuContext& gpu = TestGpu();
    RenderTarget::BindScreen(gpu.Width(), gpu.Height());
    // The camera must match the screen while drawing there; it is set back to the target's size
    // before Start.
    camera.screenSize = {gpu.Width(), gpu.Height()};
    queue->Begin(camera);
    queue->Clear({1, 1, 0, 1});
    queue->Flush();
    PixelImage shot = CaptureScreen(gpu.Width(), gpu.Height());
    EXPECT_EQ(shot.channels, 3);
    ExpectColor(shot.At(5, 5), {1, 1, 0, 1});
    // An empty capture gives an empty image, whereas an empty target throws.
    EXPECT_TRUE(CaptureScreen(0, 0).Empty());

    // The capture becomes a texture and a sprite (a photo).
    Texture photo(shot);
    Sprite picture = Sprite::Whole(photo, 1);
    picture.pivot = {0, 0};
    Geometry g;
    SpriteShape::Build(picture, {}, Mat4(1), g);
    camera.screenSize = {kSize, kSize};
    Start();
    queue->Submit({.texture = &photo}, g);
    ExpectColor(Finish().At(10, 10), {1, 1, 0, 1}, "photo drawn");
}

TEST_F(RenderTargetTest, RefusesAnEmptySize) { EXPECT_THROW(RenderTarget(0, 10), std::runtime_error); }

TEST_F(RenderTargetTest, ScreenEffectsGradeAndVignette) {
    Start(Colors::White, {0.8f, 0.2f, 0.2f, 1});
    queue->Flush();
    RenderTarget out(kSize, kSize);
    ScreenEffectPass pass;
    // Each call starts again from the untouched first target, so settings never build up from one
    // call to the next.
    auto apply = [&](const ScreenEffectSettings& settings) {
        out.Bind();
        pass.Draw(target->ColorTexture(), settings);
        return out.ReadPixels();
    };
    ExpectColor(apply({}).At(32, 32), {0.8f, 0.2f, 0.2f, 1}, "no effect leaves the picture");
    PixelImage grey = apply({.saturation = 0});
    Color g = grey.At(32, 32);
    EXPECT_NEAR(g.r, g.g, 0.01f);
    EXPECT_NEAR(g.g, g.b, 0.01f);
    // Exposure counts in powers of two: -1 multiplies by 0.5, taking 0.8 to 0.4 and 0.2 to 0.1.
    ExpectColor(apply({.exposure = -1}).At(32, 32), {0.4f, 0.1f, 0.1f, 1}, "one stop down halves");
    PixelImage vignette = apply({.vignetteIntensity = 1, .vignetteSmoothness = 0.5f});
    ExpectColor(vignette.At(32, 32), {0.8f, 0.2f, 0.2f, 1}, "centre untouched");
    EXPECT_LT(vignette.At(0, 0).r, 0.3f);
}
}  // namespace
