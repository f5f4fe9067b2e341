/*
 * Draws small scenes through the queue and reads pixels back to check sorting, masks, material
 * effects and culling. Each scene runs from Start through its submissions to Finish, which gives
 * the image; tests that look at batching or culling then read the queue's Stats. Shapes are mostly
 * flat squares given as x, y, width and height, with y counting up from the bottom.
 */
#include "platform/DrawQueue.h"

#include <gtest/gtest.h>

#include "platform/Material.h"
#include "platform/Texture.h"
#include "platform/render/GpuTest.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

class DrawQueueTest : public GpuTest {};

// Two overlapping squares: which one ends up on top.
TEST_F(DrawQueueTest, SortsByLayerThenOrderThenDepth) {
    struct Case {
        const char* name;
        SortKey first;   // red, submitted first
        SortKey second;  // blue
        Color onTop;
    };
    // Fields left out of a key keep their defaults, so a case differs only in those it names. Red
    // is submitted first, so it can end on top only if sorting moves it behind blue in the drawing
    // order.
    const Case cases[] = {
        {"equal keys keep submission order", {}, {}, kBlue},
        {"higher layer wins over order", {.layer = 2, .order = -5}, {.layer = 1, .order = 50}, kRed},
        {"higher order wins over depth", {.order = 1, .depth = 5}, {.order = 0, .depth = -5}, kRed},
        {"nearer (smaller z) draws later", {.depth = -1}, {.depth = 3}, kRed},
        {"inside a group the inner order decides",
         {.order = 4, .innerOrder = 2},
         {.order = 4, .innerOrder = 1},
         kRed},
        {"the group's order beats an inner order",
         {.order = 3, .innerOrder = 0},
         {.order = 2, .innerOrder = 9},
         kRed},
    };
    for (const auto& c : cases) {
        Start();
        queue->Submit({.key = c.first, .color = kRed}, Box({10, 10, 30, 30}));
        queue->Submit({.key = c.second, .color = kBlue}, Box({20, 20, 30, 30}));
        PixelImage image = Finish();
        // Red covers 10 to 40 and blue 20 to 50 on both axes: 25 lies in both, 12 in red alone and
        // 45 in blue alone.
        ExpectColor(image.At(25, 25), c.onTop, c.name);
        ExpectColor(image.At(12, 12), kRed, c.name);
        ExpectColor(image.At(45, 45), kBlue, c.name);
    }
}

TEST_F(DrawQueueTest, MasksShowShapesInsideOrOutside) {
    struct Case {
        MaskInteraction use;
        Color insideMask, outsideMask;
    };
    const Case cases[] = {
        {MaskInteraction::None, kRed, kRed},
        {MaskInteraction::VisibleInsideMask, kRed, Colors::Black},
        {MaskInteraction::VisibleOutsideMask, Colors::Black, kRed},
    };
    for (const auto& c : cases) {
        Start();
        // Without a texture the whole quad counts as mask.
        queue->SubmitMask(nullptr, Box({0, 0, 32, 64}));  // left half
        // Covers the full view, so the mask alone decides where red shows.
        queue->Submit({.mask = c.use, .color = kRed}, Box({0, 0, 64, 64}));
        PixelImage image = Finish();
        ExpectColor(image.At(10, 30), c.insideMask, "inside");
        ExpectColor(image.At(50, 30), c.outsideMask, "outside");
    }
}

TEST_F(DrawQueueTest, MaskTakesTheShapeOfItsTexelsNotItsQuad) {
    // Left column transparent, right column opaque: only the right half of the mask quad counts.
    const uint8_t pixels[] = {255, 255, 255, 0, 255, 255, 255, 255};
    Texture halves(2, 1, TextureFormat::Rgba8, pixels);
    // Smoothing between the two texels would spread the alpha step across the quad and blur the
    // mask's edge.
    halves.SetFilter(TextureFilter::Nearest);
    Start();
    queue->SubmitMask(&halves, Box({0, 0, 64, 64}));
    queue->Submit({.mask = MaskInteraction::VisibleInsideMask, .color = kRed}, Box({0, 0, 64, 64}));
    PixelImage image = Finish();
    ExpectColor(image.At(10, 30), Colors::Black);
    ExpectColor(image.At(50, 30), kRed);
}

// A texture whose alpha rises from left to right, as the energy bars use it.
Texture AlphaRamp() {
    std::vector<uint8_t> pixels;
    // Alpha runs from 2 to 254 in steps of 4. Drawn 64 wide, each texel fills one column, so
    // column 28 has (28 * 4 + 2) / 255, about 0.45.
    for (int x = 0; x < 64; ++x) pixels.insert(pixels.end(), {255, 255, 255, uint8_t(x * 4 + 2)});
    Texture t(64, 1, TextureFormat::Rgba8, pixels);
    t.SetFilter(TextureFilter::Nearest);
    return t;
}

TEST_F(DrawQueueTest, CutoffHidesTexelsBelowItWithoutBreakingTheBatch) {
    Texture ramp = AlphaRamp();
    Material bar("Bar");
    bar.SetFloat("_Cutoff", 0.5f);
    // Bottom strip: the material's cut. Top strip: the renderer's own cut, same material.
    Start();
    queue->Submit({.material = &bar, .texture = &ramp}, Box({0, 0, 64, 32}));
    queue->Submit({.material = &bar, .texture = &ramp, .cutoff = 0.25f}, Box({0, 32, 64, 32}));
    PixelImage image = Finish();
    // The strips use different cuts, yet share one draw: a cut-off given at submission must not
    // split the batch.
    EXPECT_EQ(queue->Stats().drawCalls, 1);
    // The texels are white on a black background, so any red at all means the texel was not cut
    // away.
    auto drawn = [&](int x, int y) { return image.At(x, y).r > 0.0f; };
    EXPECT_FALSE(drawn(28, 10));  // alpha 0.44 < 0.5
    EXPECT_TRUE(drawn(36, 10));   // 0.57
    EXPECT_FALSE(drawn(12, 50));  // 0.19 < 0.25
    EXPECT_TRUE(drawn(20, 50));   // 0.32
}

TEST_F(DrawQueueTest, LitMaterialsTakeTheAmbientColour) {
    Material lit("Lit", MaterialKind::Lit), unlit("Unlit", MaterialKind::Unlit),
        glow("Glow", MaterialKind::Additive);
    const Color ambient{0.5f, 0.25f, 1.0f, 1};
    struct Case {
        const Material* material;
        Color background, expected;
    };
    const Case cases[] = {
        {&lit, Colors::Black, ambient},
        {&unlit, Colors::Black, Colors::White},
        {&glow, kGrey, Colors::White},  // adds its grey to the grey behind
    };
    for (const auto& c : cases) {
        Start(ambient, c.background);
        // Half grey on half grey adds up to exactly white. A white square would reach white
        // whatever lay behind it, and the case would not show that the background counts.
        Color color = c.material == &glow ? Color{0.5f, 0.5f, 0.5f, 1} : Colors::White;
        queue->Submit({.material = c.material, .color = color}, Box({0, 0, 64, 64}));
        PixelImage image = Finish();
        // The lit square is white times the ambient colour, hence the ambient itself. The other
        // two must ignore it: scaled by ambient, the glow's green would only reach 0.5 + 0.125.
        ExpectColor(image.At(32, 32), c.expected, c.material->Name().c_str());
    }
}

TEST_F(DrawQueueTest, HueTurnsTexelColours) {
    const uint8_t red[] = {255, 0, 0, 255};
    Texture texture(1, 1, TextureFormat::Rgba8, red);
    Material shifted("Shifted");
    shifted.SetFloat("_Hue", 1.0f / 3.0f);  // a third of a turn: red to green
    Start();
    queue->Submit({.material = &shifted, .texture = &texture}, Box({0, 0, 32, 64}));
    // Zero here is a real value that replaces the material's hue, not a sign that none was given.
    queue->Submit({.material = &shifted, .texture = &texture, .hue = 0.0f}, Box({32, 0, 32, 64}));
    PixelImage image = Finish();
    ExpectColor(image.At(10, 30), {0, 1, 0, 1}, "turned");
    ExpectColor(image.At(50, 30), kRed, "renderer's own hue");
    EXPECT_EQ(queue->Stats().drawCalls, 1);
}

TEST_F(DrawQueueTest, SingleChannelTexturesDrawAsDistanceFields) {
    // Distance rising from left to right: the edge (0.5) falls in the middle of the square.
    std::vector<uint8_t> distance;
    // Column 20 holds 80 / 255, about 0.31, and column 44 about 0.69, either side of the edge;
    // column 32 holds 128 / 255, almost on it.
    for (int x = 0; x < 64; ++x) distance.push_back(uint8_t(x * 4));
    Texture field(64, 1, TextureFormat::Single8, distance);
    Start();
    queue->Submit({.texture = &field, .color = kRed}, Box({0, 0, 64, 64}));
    PixelImage image = Finish();
    ExpectColor(image.At(20, 30), Colors::Black, "outside the edge");
    ExpectColor(image.At(44, 30), kRed, "inside the edge");
    EXPECT_GT(image.At(32, 30).r, 0.1f);
    EXPECT_LT(image.At(32, 30).r, 0.9f);  // the edge itself is smoothed
}

TEST_F(DrawQueueTest, BatchesByMaterialAndTextureInSortedOrder) {
    // Two textures that look the same but are separate objects, which is enough to need separate
    // draws.
    Texture a = Texture::White(), b = Texture::White();
    Start();
    // Submitted interleaved, but sorting puts both a's before both b's: two draws.
    queue->Submit({.texture = &a, .key = {.order = 0}}, Box({0, 0, 8, 8}));
    // The orders arrive as 0, 1, 0, 1 and sort to 0, 0, 1, 1. Left as submitted, the texture would
    // change at every square.
    queue->Submit({.texture = &b, .key = {.order = 1}}, Box({8, 0, 8, 8}));
    queue->Submit({.texture = &a, .key = {.order = 0}}, Box({16, 0, 8, 8}));
    queue->Submit({.texture = &b, .key = {.order = 1}}, Box({24, 0, 8, 8}));
    Finish();
    EXPECT_EQ(queue->Stats().drawCalls, 2);
}

TEST_F(DrawQueueTest, MaterialsThatDrawAlikeShareADraw) {
    // Tint, cut-off and hue go into the vertices; kind and texture transform need a draw of their own.
    Material plain("Plain"), tinted("Tinted"), lit("Lit", MaterialKind::Lit), moved("Moved");
    tinted.SetColor("_Color", kBlue);
    // No texture is submitted in this test, yet the offset alone must keep this material out of
    // the shared draw.
    moved.SetTextureOffset("_MainTex", {0.5f, 0});
    struct Case {
        const Material* second;
        int draws;
    };
    // A null material counts as a plain one and joins its draw.
    const Case cases[] = {{&plain, 1}, {&tinted, 1}, {nullptr, 1}, {&lit, 2}, {&moved, 2}};
    for (const auto& c : cases) {
        Start();
        queue->Submit({.material = &plain, .color = kRed}, Box({0, 0, 32, 64}));
        queue->Submit({.material = c.second, .color = kRed}, Box({32, 0, 32, 64}));
        PixelImage image = Finish();
        const char* name = c.second ? c.second->Name().c_str() : "none";
        // The count must cover this frame only, or later cases would include the draws of earlier
        // ones.
        EXPECT_EQ(queue->Stats().drawCalls, c.draws) << name;
        ExpectColor(image.At(10, 30), kRed, name);
        // Tint and colour multiply channel by channel: (1, 0, 0) times (0, 0, 1) leaves black. It
        // also shows that sharing a draw does not lose the tint.
        if (c.second == &tinted) ExpectColor(image.At(50, 30), Colors::Black, "red tinted blue");
    }
}

TEST_F(DrawQueueTest, CullsShapesOutsideTheCamera) {
    Start();
    // Submit tells whether the shape was kept. This one spans 60 to 70 in a view that ends at 64,
    // so a part in view is enough.
    EXPECT_TRUE(queue->Submit({}, Box({60, 60, 10, 10})));        // crosses the corner
    EXPECT_FALSE(queue->Submit({}, Box({100, 10, 10, 10})));      // right of the view
    EXPECT_FALSE(queue->Submit({}, Box({10, 10, 10, 10}, -20)));  // behind the camera
    Finish();
    // Culled shapes are counted as submitted too.
    EXPECT_EQ(queue->Stats().submitted, 3);
    EXPECT_EQ(queue->Stats().culled, 2);
}

TEST_F(DrawQueueTest, PerspectiveDepthGivesParallax) {
    camera.orthographic = false;
    camera.fieldOfView = 60;
    // At distance 55 a 60 degree view is 2 * 55 * tan(30), about 63.5 units high, close to the 64
    // of the other tests.
    camera.position.z = -55;  // the plane z = 0 fills the view about
    // A square far behind the plane looks smaller than the same square on it.
    auto coverage = [&](float z) {
        Start();
        queue->Submit({.color = kRed}, Box({22, 22, 20, 20}, z));
        PixelImage image = Finish();
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) n += image.At(x, y).r > 0.5f;
        return n;
    };
    // The far square is 95 away instead of 55, so its sides shrink to about 0.58 and its area to
    // about a third; asking for a factor of two leaves room for pixel rounding.
    EXPECT_GT(coverage(0), coverage(40) * 2);
}
}  // namespace
