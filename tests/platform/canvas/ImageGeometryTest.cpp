// The triangles of sliced, tiled and filled images.
#include <gtest/gtest.h>

#include "platform/canvas/ImageGeometry.h"

namespace {

// Tells whether any triangle of the mesh holds the point, whichever way the triangle is wound. A
// point on an edge counts as covered, so points expected outside must lie clear of the borders.
bool Covers(const ImageMesh& m, Vec2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
             c = m.positions[m.indices[i + 2]];
        // The cross product's sign tells on which side of the line u to v the point lies: for (0,
        // 0) to (100, 0) and the point (70, 80) it is 100 * 80 = 8000, on the left.
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        // Mixed signs mean the point is outside. Zeros count for neither sign, which is what lets
        // edges in.
        if (!(neg && pos)) return true;
    }
    return false;
}

// At 100 x 100 units a full image has an area of 10000, and a vertex's x / 100 is the texture
// coordinate to expect.
ImageShape Square() {
    ImageShape s;
    s.rect = {0, 0, 100, 100};
    s.spritePixels = {64, 64};
    return s;
}

TEST(ImageGeometry, RadialFillsSweepFromTheirOrigin) {
    struct Case {
        float amount;
        FillOrigin origin;
        bool clockwise;
        Vec2 inside, outside;
    } cases[] = {
        // From the top, clockwise: a quarter covers the upper right.
        {0.25f, FillOrigin::Top, true, {70, 80}, {30, 80}},
        {0.25f, FillOrigin::Top, false, {30, 80}, {70, 80}},
        {0.5f, FillOrigin::Bottom, true, {20, 50}, {80, 50}},
        {0.75f, FillOrigin::Right, true, {50, 10}, {80, 70}},
        {0.125f, FillOrigin::Left, true, {10, 55}, {10, 40}},
    };
    // One mesh serves all cases, so each build has to replace what the last one left.
    ImageMesh m;
    for (const Case& c : cases) {
        ImageShape s = Square();
        s.mode = ImageMode::Filled;
        s.fillMethod = FillMethod::Radial;
        s.fillAmount = c.amount;
        s.fillOrigin = c.origin;
        s.fillClockwise = c.clockwise;
        BuildImageMesh(s, m);
        // Area follows the angle only at multiples of an eighth, where the hand points at a corner
        // or the middle of a side: 0.125 gives 1250.
        EXPECT_NEAR(m.Area(), 10000 * c.amount, 1)
            << c.amount << " (the hand sweeps angles: eighths cover eighths)";
        EXPECT_TRUE(Covers(m, c.inside)) << c.amount << " at " << c.inside.x << "," << c.inside.y;
        EXPECT_FALSE(Covers(m, c.outside)) << c.amount << " at " << c.outside.x << "," << c.outside.y;
        // Texture coordinates follow the positions over the whole square.
        for (size_t i = 0; i < m.positions.size(); ++i)
            EXPECT_NEAR(m.uvs[i].x, m.positions[i].x / 100, 1e-5f);
    }
    // NaN is listed because it fails every comparison, so a plain test for amount <= 0 would let
    // it through.
    for (float amount : {0.0f, -1.0f, std::nanf("")}) {
        ImageShape s = Square();
        s.mode = ImageMode::Filled;
        s.fillMethod = FillMethod::Radial;
        s.fillAmount = amount;
        BuildImageMesh(s, m);
        EXPECT_TRUE(m.indices.empty()) << amount;
    }
}

TEST(ImageGeometry, LinearFillsCutTheSpriteToo) {
    ImageShape s = Square();
    s.mode = ImageMode::Filled;
    s.fillMethod = FillMethod::Horizontal;
    s.fillOrigin = FillOrigin::Right;
    s.fillAmount = 0.3f;
    ImageMesh m;
    BuildImageMesh(s, m);
    // Filled from the right, 0.3 keeps x 70..100. The first vertex sits at 70 with u 0.7, so the
    // sprite is cropped, not squeezed into the strip.
    EXPECT_NEAR(m.Area(), 3000, 0.1f);
    EXPECT_NEAR(m.positions[0].x, 70, 1e-4f);
    EXPECT_NEAR(m.uvs[0].x, 0.7f, 1e-5f);
    s.fillMethod = FillMethod::Vertical;
    s.fillOrigin = FillOrigin::Bottom;
    s.fillAmount = 2;
    BuildImageMesh(s, m);
    EXPECT_NEAR(m.Area(), 10000, 0.1f) << "a fill above 1 is full";
}

TEST(ImageGeometry, SlicedBordersKeepTheirSizeOrShrinkTogether) {
    ImageShape s;
    s.mode = ImageMode::Sliced;
    s.spritePixels = {60, 60};
    s.border = {20, 10, 20, 10};
    s.uvMin = {0.5f, 0};
    s.uvMax = {1, 0.5f};
    s.rect = {0, 0, 300, 100};
    ImageMesh m;
    BuildImageMesh(s, m);
    // Nine pieces of two triangles each.
    ASSERT_EQ(m.indices.size(), 9u * 6);
    // The lower-left piece: 20 x 10 units from a 20 x 10 pixel corner of the sprite.
    EXPECT_EQ(m.positions[2], Vec2(20, 10));
    // The sprite covers u 0.5..1, and its left border is 20 of 60 pixels: 0.5 + 0.333 * 0.5 =
    // 0.667.
    EXPECT_NEAR(m.uvs[2].x, 0.5f + 20.0f / 60 * 0.5f, 1e-5f);
    EXPECT_NEAR(m.Area(), 30000, 0.5f);
    s.rect = {0, 0, 20, 100};  // narrower than both side borders
    BuildImageMesh(s, m);
    // The side borders want 20 + 20 units and get 20, so each is halved to 10. The upper and lower
    // ones need 20 of 100 and keep their 10.
    EXPECT_EQ(m.positions[2], Vec2(10, 10));
    EXPECT_NEAR(m.Area(), 2000, 0.5f) << "no piece overlaps another";
}

TEST(ImageGeometry, TilesRepeatAndCropTheLastOnes) {
    ImageShape s = Square();
    s.mode = ImageMode::Tiled;
    s.spritePixels = {40, 40};
    ImageMesh m;
    BuildImageMesh(s, m);
    EXPECT_EQ(m.indices.size(), 9u * 6) << "3 x 3 tiles of 40 over 100";
    EXPECT_NEAR(m.Area(), 10000, 0.5f);
    // Two whole tiles take 80 of the 100 units, and the last gets 20 of its 40, so the final
    // vertex stops at half the texture.
    EXPECT_NEAR(m.uvs.back().y, 0.5f, 1e-5f) << "the top row shows half a tile";
    // At this size each axis would need 100000 tiles.
    s.spritePixels = {0.001f, 0.001f};
    BuildImageMesh(s, m);
    EXPECT_EQ(m.indices.size(), 6u) << "a huge number of tiles is drawn stretched instead";
}

TEST(ImageGeometry, PreserveAspectCentresTheSprite) {
    ImageShape s;
    s.rect = {0, 0, 200, 100};
    s.spritePixels = {50, 50};
    s.preserveAspect = true;
    ImageMesh m;
    BuildImageMesh(s, m);
    // A square sprite in 200 x 100 is limited by the height: 100 wide, with 50 left free on either
    // side.
    EXPECT_EQ(m.positions[0], Vec2(50, 0));
    EXPECT_EQ(m.positions[2], Vec2(150, 100));
}

}  // namespace
