#include "platform/SpriteShape.h"

#include <limits>

#include "platform/DrawVertex.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {
// A 40 x 20 pixel sprite at 10 pixels a unit: 4 x 2 units, with 10-pixel borders all round.
Sprite Panel() {
    Sprite s;
    s.pixels = {0, 0, 40, 20};
    s.border = {10, 10, 10, 10};
    s.pixelsPerUnit = 10;
    s.pivot = {0, 0};
    s.uvMin = {0, 0};
    s.uvMax = {1, 1};
    return s;
}

TEST(SpriteShapeTest, SimpleIsOneQuadAtTheSpritesSizeAroundThePivot) {
    Sprite s = Panel();
    s.pivot = {0.5f, 0.5f};
    Geometry g;
    SpriteShape::Build(s, {.mode = SpriteDrawMode::Simple, .size = {100, 100}}, Mat4(1), g);
    ASSERT_EQ(g.vertices.size(), 4u);
    Bounds b = g.ComputeBounds();
    EXPECT_EQ(b.center, Vec3(0));
    EXPECT_EQ(b.extents, Vec3(2, 1, 0));
}

TEST(SpriteShapeTest, SlicedKeepsBordersAndStretchesTheMiddle) {
    Geometry g;
    SpriteShape::Build(Panel(), {.mode = SpriteDrawMode::Sliced, .size = {10, 6}}, Mat4(1), g);
    ASSERT_EQ(g.vertices.size(), 9u * 4);
    // Corner quad: 1 x 1 unit showing the corner quarter of the texture.
    EXPECT_EQ(g.vertices[0].position, Vec3(0, 0, 0));
    EXPECT_EQ(g.vertices[2].position, Vec3(1, 1, 0));
    EXPECT_EQ(g.vertices[2].uv, Vec2(0.25f, 0.5f));
    // Middle quad: 8 x 4 units showing the middle half.
    const DrawVertex* mid = &g.vertices[4 * 4];
    EXPECT_EQ(mid[0].position, Vec3(1, 1, 0));
    EXPECT_EQ(mid[2].position, Vec3(9, 5, 0));
    EXPECT_EQ(mid[0].uv, Vec2(0.25f, 0.5f));
    EXPECT_EQ(mid[2].uv, Vec2(0.75f, 0.5f));
}

TEST(SpriteShapeTest, SlicedBordersShrinkWhenTheSizeIsSmallerThanThey) {
    Geometry g;
    SpriteShape::Build(Panel(), {.mode = SpriteDrawMode::Sliced, .size = {1, 1}}, Mat4(1), g);
    EXPECT_EQ(g.ComputeBounds().extents, Vec3(0.5f, 0.5f, 0));
    for (const auto& v : g.vertices) EXPECT_LE(v.position.x, 1.0f);
}

TEST(SpriteShapeTest, TiledRepeatsTheMiddleAndCutsTheLastTile) {
    Sprite s = Panel();
    s.border = Vec4(0);  // the whole 4 x 2 sprite repeats
    Geometry g;
    SpriteShape::Build(s, {.mode = SpriteDrawMode::Tiled, .size = {10, 2}}, Mat4(1), g);
    ASSERT_EQ(g.vertices.size(), 3u * 4);  // 4 + 4 + 2
    const DrawVertex* last = &g.vertices[8];
    EXPECT_EQ(last[0].position.x, 8);
    EXPECT_EQ(last[1].position.x, 10);
    EXPECT_FLOAT_EQ(last[1].uv.x, 0.5f);  // half a tile shows half the texture
}

TEST(SpriteShapeTest, FlipAndTransformApply) {
    Sprite s = Panel();
    Geometry g;
    Mat4 world = glm::translate(Mat4(1), Vec3(5, 0, 3));
    SpriteShape::Build(s, {.flipX = true, .color = {1, 0, 0, 1}}, world, g);
    Bounds b = g.ComputeBounds();
    EXPECT_EQ(b.center, Vec3(3, 1, 3));  // pivot at the lower left, mirrored to the left of x = 5
    EXPECT_EQ(g.vertices[0].color, glm::u8vec4(255, 0, 0, 255));
}
}  // namespace

TEST(ColorBytesTest, ClampsAndTurnsNotANumberIntoZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ColorBytes({0.5f, 2.0f, -1.0f, 1.0f}), glm::u8vec4(128, 255, 0, 255));
    EXPECT_EQ(ColorBytes({nan, 1.0f, nan, nan}), glm::u8vec4(0, 255, 0, 0));
}
