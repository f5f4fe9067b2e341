/*
 * Checks where a pose puts things: bones through the parent chain, then the quads and meshes built
 * from the slots. Local values or the flip are changed first, UpdateWorld carries them down the
 * tree, and only then are world positions read. BuildRigDrawList turns the pose into vertices,
 * indices and items, taking sprite regions from a source that may be null.
 */
#include <gtest/gtest.h>

#include "TestRig.h"

namespace {
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}
}  // namespace

TEST(RigPose, WorldTransformsFollowTheBoneTree) {
    RigPose pose(LoadTestRig());
    RigBone& upper = *pose.FindBone("upper");
    RigBone& lower = *pose.FindBone("lower");
    struct Case {
        float upperRotation;
        bool flip;
        Vec2 lowerPosition;
        float lowerRotation;
        Vec2 pointOnLower;  // where lower's local (1, 0) lands; lower is scaled by 2
    };
    // In the second case upper's quarter turn carries lower's offset (4, 0) to (0, 4), giving (10,
    // 4). Lower then stands at 90 + 90 = 180, so its local (1, 0), doubled, lands 2 to the left at
    // (8, 4). Flipping negates x and turns an angle r into 180 - r, so 180 becomes 0.
    const Case cases[] = {
        {0, false, {14, 0}, 90, {14, 2}},
        {90, false, {10, 4}, 180, {8, 4}},
        {0, true, {-14, 0}, 90, {-14, 2}},
        {90, true, {-10, 4}, 0, {-8, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "upper " << c.upperRotation << " flip " << c.flip);
        upper.rotation = c.upperRotation;
        pose.SetFlipX(c.flip);
        pose.UpdateWorld();
        ExpectNear(lower.WorldPosition(), c.lowerPosition);
        // Angles are compared modulo a full turn, so -180 and 180 count as equal.
        EXPECT_NEAR(std::remainder(lower.WorldRotation() - c.lowerRotation, 360.0f), 0, 1e-3f);
        ExpectNear(lower.LocalToWorld({1, 0}), c.pointOnLower);
    }
}

TEST(RigPose, DrawListPlacesQuadsInDrawOrderWithSpriteUvs) {
    RigPose pose(LoadTestRig());
    struct Atlas : RigSpriteSource {
        const RigSpriteRegion* FindSprite(std::string_view name) const override {
            return name == "pip/hand-open" ? &hand : name == "pip/body" ? &body : nullptr;
        }
        RigSpriteRegion body{{0, 0}, {0.5f, 0.25f}};
        RigSpriteRegion hand{{0.5f, 0.5f}, {1, 1}};
    } atlas;
    RigDrawList list;
    BuildRigDrawList(pose, &atlas, list);

    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].sprite, "pip/body");
    EXPECT_EQ(list.items[1].sprite, "pip/hand-open");
    ASSERT_EQ(list.vertices.size(), 8u);
    ASSERT_EQ(list.indices.size(), 12u);
    // Body: 4 x 2 centred on the root.
    ExpectNear(list.vertices[0].position, {-2, -1});
    ExpectNear(list.vertices[2].position, {2, 1});
    ExpectNear(list.vertices[2].uv, {0.5f, 0.25f});
    // Hand: on the forearm (at 14, 0, turned 90, scaled 2), offset 1 along it, 2 x 2 scaled to 4 x 4.
    ExpectNear(list.vertices[4].position, {16, 0});
    // Local corner (1, 0) + (1, 1) = (2, 1) doubles to (4, 2), turns by 90 to (-2, 4) and lands at
    // (14, 0) + (-2, 4) = (12, 4).
    ExpectNear(list.vertices[6].position, {12, 4});
    ExpectNear(list.vertices[4].uv, {0.5f, 0.5f});
    EXPECT_NEAR(list.vertices[4].color.a, 128 / 255.0f, 1e-4f);
    // Indices count from the start of the shared vertex list, not from the item's own first
    // vertex: the hand's begin at 4, after the body's four.
    EXPECT_EQ(list.indices[6], 4);

    // A slot faded to nothing, or a sprite the atlas lacks, draws nothing.
    pose.FindSlot("body")->SetColor(Colors::Clear);
    pose.SetAttachment(pose.FindSlotIndex("hand"), "shut");
    // The same list is filled again, so the build has to drop the earlier items. Only the hand
    // counts as missing; the faded body does not.
    BuildRigDrawList(pose, &atlas, list);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.missingSprites, 1);
}

TEST(RigPose, MeshVerticesFollowTheirBone) {
    auto data = LoadRig(R"(
bones: [{name: root}, {name: tip, parent: root, at: [0, 5], rotation: 90}]
slots: [{name: eye, bone: tip, attachment: eye}]
skins:
  default:
    eye:
      eye:
        type: mesh
        vertices: [[0, 0], [2, 0], [0, 1]]
        uvs: [[0, 0], [1, 0], [0, 1]]
        triangles: [0, 1, 2]
)",
                        "eye.yaml");
    RigPose pose(data);
    RigDrawList list;
    // With no sprite source the mesh's own uvs pass through unmapped, and the item takes the
    // attachment's name, as no sprite is given.
    BuildRigDrawList(pose, nullptr, list);
    ASSERT_EQ(list.vertices.size(), 3u);
    // Vertex (2, 0) turned by 90 is (0, 2), and the tip at (0, 5) lifts it to (0, 7).
    ExpectNear(list.vertices[1].position, {0, 7});
    ExpectNear(list.vertices[2].position, {-1, 5});
    ExpectNear(list.vertices[1].uv, {1, 0});
    EXPECT_EQ(list.items[0].sprite, "eye");
}
