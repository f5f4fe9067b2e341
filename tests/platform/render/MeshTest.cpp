#include "platform/Mesh.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {
Mesh Square() {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

TEST(MeshTest, ValidityChecksChannelsAndIndices) {
    EXPECT_TRUE(Square().Valid());
    Mesh badIndex = Square();
    badIndex.triangles.back() = 4;
    Mesh badUv = Square();
    badUv.uv.pop_back();
    Mesh badCount = Square();
    badCount.triangles.pop_back();
    for (const Mesh& m : {badIndex, badUv, badCount}) {
        EXPECT_FALSE(m.Valid());
        Geometry g;
        m.Build(Mat4(1), Colors::White, g);
        EXPECT_TRUE(g.Empty());
    }
}

TEST(MeshTest, VerticesWrittenByGameCodeAreDrawn) {
    Mesh m = Square();
    m.vertices[2] = {3, 3, 0};
    Geometry g;
    m.Build(glm::translate(Mat4(1), Vec3(10, 0, 0)), {1, 0, 0, 1}, g);
    ASSERT_EQ(g.vertices.size(), 4u);
    EXPECT_EQ(g.vertices[2].position, Vec3(13, 3, 0));
    EXPECT_EQ(g.vertices[2].color, glm::u8vec4(255, 0, 0, 255));
}

TEST(MeshTest, CombineAppliesEachMatrixAndOffsetsIndices) {
    Mesh a = Square(), b = Square();
    b.uv.clear();
    b.colors = {Colors::Black, Colors::Black, Colors::Black, Colors::Black};
    MeshPart parts[] = {{&a, Mat4(1)}, {&b, glm::translate(Mat4(1), Vec3(5, 0, 0))}, {nullptr, Mat4(1)}};
    Mesh c = CombineMeshes(parts);
    ASSERT_TRUE(c.Valid());
    EXPECT_EQ(c.vertices.size(), 8u);
    EXPECT_EQ(c.triangles.size(), 12u);
    EXPECT_EQ(c.vertices[6], Vec3(6, 1, 0));
    EXPECT_EQ(c.triangles[6], 4u);
    EXPECT_EQ(c.uv[5], Vec2(0));            // b had none
    EXPECT_EQ(c.colors[0], Colors::White);  // a had none
    EXPECT_EQ(c.colors[4], Colors::Black);
}

TEST(MeshTest, SkinningBlendsBonesFromTheirBindPoses) {
    Mesh m = Square();
    // Bone 0 at the origin holds the left edge, bone 1 at x = 1 the right; the top right is shared.
    m.boneWeights = {{{0, 0, 0, 0}, {1, 0, 0, 0}},
                     {{1, 0, 0, 0}, {1, 0, 0, 0}},
                     {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}},
                     {{0, 0, 0, 0}, {1, 0, 0, 0}}};
    Mat4 bone0 = Mat4(1), bone1 = glm::translate(Mat4(1), Vec3(1, 0, 0));
    m.bindPoses = {glm::inverse(bone0), glm::inverse(bone1)};
    std::vector<Vec3> posed;
    // At the bind pose nothing moves.
    ASSERT_TRUE(m.Skin(std::vector<Mat4>{bone0, bone1}, posed));
    EXPECT_EQ(posed[2], Vec3(1, 1, 0));
    // Bone 1 moves up by 2: its vertex follows fully, the shared one half way.
    ASSERT_TRUE(m.Skin(std::vector<Mat4>{bone0, glm::translate(bone1, Vec3(0, 2, 0))}, posed));
    EXPECT_EQ(posed[1], Vec3(1, 2, 0));
    EXPECT_EQ(posed[2], Vec3(1, 2, 0));
    EXPECT_EQ(posed[0], Vec3(0, 0, 0));
    // A weight naming a bone that is not given is refused rather than read out of range.
    EXPECT_FALSE(m.Skin(std::vector<Mat4>{bone0}, posed));
    Geometry g;
    EXPECT_FALSE(m.BuildSkinned(std::vector<Mat4>{bone0}, Colors::White, g));
    EXPECT_TRUE(g.Empty());
}
}  // namespace
