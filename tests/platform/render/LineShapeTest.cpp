/*
 * Feeds short point lists to LineShape::Build and reads back the vertices, which come in pairs,
 * one on each side of the line, so distinct point i owns vertices 2i and 2i + 1. The trail tests
 * pass their own clock times to TrailPath::Update, which drops and retires points, and then Build
 * the survivors into the same kind of Geometry. Everything is checked on the vertices, without
 * drawing.
 */
#include "platform/LineShape.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "platform/TrailPath.h"

namespace {
TEST(LineShapeTest, RibbonFollowsThePointsWithWidthAndColourAlongIt) {
    std::vector<Vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}};  // a repeated point
    LineStyle style{.startWidth = 2, .endWidth = 4, .startColor = {1, 0, 0, 1}, .endColor = {0, 0, 1, 1}};
    Geometry g;
    LineShape::Build(points, style, Mat4(1), g);
    ASSERT_EQ(g.vertices.size(), 6u);  // three distinct points, two sides each
    // Two segments of two triangles each: 2 x 2 x 3 = 12.
    EXPECT_EQ(g.indices.size(), 12u);
    // Each side lies half the width from the line: 1 at the start, 2 at the end.
    EXPECT_NEAR(g.vertices[0].position.y, 1, 1e-5f);
    EXPECT_NEAR(g.vertices[1].position.y, -1, 1e-5f);
    EXPECT_NEAR(g.vertices[2].position.y, 1.5f, 1e-5f);  // half way: width 3
    EXPECT_NEAR(g.vertices[5].position.y, -2, 1e-5f);
    EXPECT_EQ(g.vertices[0].color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(g.vertices[5].color, glm::u8vec4(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(g.vertices[2].uv.x, 0.5f);  // stretched once over the line
}

TEST(LineShapeTest, TiledTextureRunsOncePerUnitOfLength) {
    std::vector<Vec3> points{{0, 0, 0}, {3, 4, 0}, {3, 10, 0}};
    Geometry g;
    LineShape::Build(points, {.textureMode = LineTextureMode::Tile}, Mat4(1), g);
    // Vertex 2 begins the second point's pair, sqrt(3 x 3 + 4 x 4) = 5 along; vertex 4 begins the
    // third's, 6 further on.
    EXPECT_FLOAT_EQ(g.vertices[2].uv.x, 5);
    EXPECT_FLOAT_EQ(g.vertices[4].uv.x, 11);
    EXPECT_FLOAT_EQ(LineShape::Length(points), 11);
}

TEST(LineShapeTest, LocalPointsFollowTheMatrixAndWorldPointsIgnoreIt) {
    std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}};
    Mat4 moved = glm::translate(Mat4(1), Vec3(100, 0, 5));
    Geometry local, world;
    LineShape::Build(points, {.worldSpace = false}, moved, local);
    LineShape::Build(points, {.worldSpace = true}, moved, world);
    EXPECT_NEAR(local.ComputeBounds().center.x, 100.5f, 1e-5f);
    EXPECT_NEAR(local.ComputeBounds().center.z, 5, 1e-5f);
    EXPECT_NEAR(world.ComputeBounds().center.x, 0.5f, 1e-5f);
}

TEST(LineShapeTest, TooFewPointsDrawNothing) {
    Geometry g;
    std::vector<Vec3> one{{1, 1, 0}}, same{{1, 1, 0}, {1, 1, 0}};
    // All three calls share g, so the one check below covers them; the two equal points count as
    // one.
    LineShape::Build({}, {}, Mat4(1), g);
    LineShape::Build(one, {}, Mat4(1), g);
    LineShape::Build(same, {}, Mat4(1), g);
    EXPECT_TRUE(g.Empty());
}

TEST(LineShapeTest, SharpTurnsKeepTheirWidthWithinBounds) {
    std::vector<Vec3> points{{0, 0, 0}, {10, 0, 0}, {0, 0.5f, 0}};  // nearly doubles back
    Geometry g;
    LineShape::Build(points, {.startWidth = 1, .endWidth = 1}, Mat4(1), g);
    for (const auto& v : g.vertices) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        // The far ends are themselves about 10 from the corner, so the bound must exceed that
        // while still catching a join that shoots far out at the turn.
        EXPECT_LT(glm::length(Vec2(v.position) - Vec2(10, 0)), 20);
    }
}

TEST(TrailPathTest, DropsPointsByDistanceAndRetiresThemByAge) {
    TrailPath trail;
    trail.settings.time = 1;
    trail.settings.minVertexDistance = 1;
    trail.Update({0, 0, 0}, 0);
    trail.Update({0.5f, 0, 0}, 0.1f);  // too close to drop another
    EXPECT_EQ(trail.PointCount(), 1u);
    trail.Update({2, 0, 0}, 0.5f);
    trail.Update({4, 0, 0}, 0.9f);
    EXPECT_EQ(trail.PointCount(), 3u);
    // The points dropped at 0.5 and 0.9 are only 0.7 and 0.3 s old and stay. The position has not
    // moved, so none is added.
    trail.Update({4, 0, 0}, 1.2f);  // the first has lived a second
    EXPECT_EQ(trail.PointCount(), 2u);
    Geometry g;
    trail.Build(g);
    EXPECT_FALSE(g.Empty());

    trail.settings.emitting = false;
    // With emitting off, a move of 5 units drops nothing, but ageing goes on: the point from 0.5
    // is now 1.1 s old and goes, the one from 0.9 stays.
    trail.Update({9, 0, 0}, 1.6f);
    EXPECT_EQ(trail.PointCount(), 1u);
    trail.Update({9, 0, 0}, 3);
    EXPECT_EQ(trail.PointCount(), 0u);
    g.Clear();
    trail.Build(g);
    EXPECT_TRUE(g.Empty());
}

TEST(TrailPathTest, HeadIsNewestWithTheStartStyle) {
    TrailPath trail;
    trail.settings.style = {.startWidth = 2, .endWidth = 0};
    trail.settings.minVertexDistance = 0.1f;
    for (int i = 0; i <= 10; ++i) trail.Update({float(i), 0, 0}, i * 0.01f);
    Geometry g;
    trail.Build(g);
    // The first pair of vertices sits at the head (x = 10) with the full width.
    EXPECT_NEAR(g.vertices[0].position.x, 10, 1e-5f);
    EXPECT_NEAR(std::abs(g.vertices[0].position.y - g.vertices[1].position.y), 2, 1e-4f);
}
}  // namespace
