#include <gtest/gtest.h>

#include "TestRig.h"

namespace {
const RigAttachment& Shown(RigPose& pose, const char* slot) { return *pose.FindSlot(slot)->Attachment(); }
}  // namespace

TEST(RigSkin, PoseLooksInItsSkinBeforeTheDefault) {
    auto data = LoadTestRig();
    RigPose pose(data);
    EXPECT_EQ(Shown(pose, "hand").sprite, "pip/hand-open");
    ASSERT_NE(data->FindSkin("gold"), nullptr);
    EXPECT_EQ(data->FindSkin("silver"), nullptr);

    pose.SetSkin(data->FindSkin("gold"));
    EXPECT_EQ(Shown(pose, "hand").sprite, "gold/hand-open");
    EXPECT_EQ(Shown(pose, "body").sprite, "pip/body");  // gold has no body: the default serves
    pose.SetAttachment(pose.FindSlotIndex("hand"), "shut");
    EXPECT_EQ(Shown(pose, "hand").sprite, "pip/hand-shut");
}

TEST(RigSkin, PartsCombineIntoOneSkinAndRepack) {
    auto data = LoadTestRig();
    const int hand = data->FindSlot("hand");
    const RigAttachment& base = *data->DefaultSkin()->Find(hand, "open");

    // A custom skin of remapped clones, laid over the default in a combined skin.
    RigSkin custom("Kitskin");
    custom.Set(hand, "open", base.Remapped("parts/paw", "pip", Vec2(9)));
    custom.Set(hand, "open", base.Remapped("parts/claw", "pip", Vec2(5, 6)));  // the later part wins
    RigSkin combined("Kitrepacked_skin");
    combined.Append(*data->DefaultSkin());
    combined.Append(custom);
    EXPECT_EQ(combined.Count(), 3);

    RigPose pose(data);
    pose.SetSkin(combined);
    const RigAttachment& claw = Shown(pose, "hand");
    EXPECT_EQ(claw.sprite, "parts/claw");
    EXPECT_EQ(claw.material, "pip");
    EXPECT_EQ(claw.size, Vec2(5, 6));
    EXPECT_EQ(claw.offset, base.offset);  // placed where the part it replaces was

    RigRepackRequest request = MakeRepackRequest(combined, "Kit");
    EXPECT_EQ(request.sprites, (std::vector<std::string>{"pip/body", "parts/claw", "pip/hand-shut"}));
    EXPECT_EQ(request.maxSize, 512);
    EXPECT_EQ(request.padding, 2);

    RigSkin repacked = RepackedSkin(
        combined, "Kit", [](std::string_view sprite) { return "Kit/" + std::string(sprite); }, "KitAtlas");
    pose.SetSkin(repacked);
    EXPECT_EQ(Shown(pose, "hand").sprite, "Kit/parts/claw");
    EXPECT_EQ(Shown(pose, "hand").material, "KitAtlas");
    EXPECT_EQ(Shown(pose, "hand").size, Vec2(5, 6));
    EXPECT_EQ(Shown(pose, "body").sprite, "Kit/pip/body");
}

TEST(RigSkin, RemappedMeshKeepsItsShape) {
    RigAttachment mesh;
    mesh.kind = RigAttachment::Kind::Mesh;
    mesh.sprite = "eye";
    mesh.vertices = {{0, 0}, {2, 0}, {0, 2}};
    RigAttachment copy = mesh.Remapped("eye-blue", "", Vec2(7));
    EXPECT_EQ(copy.sprite, "eye-blue");
    EXPECT_EQ(copy.vertices, mesh.vertices);
    EXPECT_EQ(copy.size, mesh.size);
}
