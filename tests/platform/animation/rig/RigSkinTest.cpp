/*
 * Checks how skins supply attachments and how a mixed skin is prepared for an atlas of its own. A
 * pose asks its skin first and the default skin second, one attachment at a time. Parts are
 * remapped from existing attachments, appended into a combined skin, listed in a repack request
 * and laid out with gaps; RepackedSkin then points the same attachments at new sprite names and a
 * new material.
 */
#include <gtest/gtest.h>

#include "TestRig.h"

namespace {
// The slot must exist and show something, since neither pointer is checked.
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
    // gold does have entries for the hand, but no shut among them, so the fallback works by
    // attachment and not by whole slot.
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
    // Order matters: a later Append overrides entries with the same slot and name. Appended the
    // other way round, the default's open hand would hide the claw.
    combined.Append(custom);
    // body, open and shut: the claw took over open's entry and added none, which is also why it
    // stands between the other two in the request below.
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
    // A mesh gets its extent from its vertices, so the size passed here is ignored.
    RigAttachment copy = mesh.Remapped("eye-blue", "", Vec2(7));
    EXPECT_EQ(copy.sprite, "eye-blue");
    EXPECT_EQ(copy.vertices, mesh.vertices);
    EXPECT_EQ(copy.size, mesh.size);
}

TEST(RigSkin, RepackLayoutKeepsGapsAndRefusesWhatCannotFit) {
    RigRepackRequest request;
    request.sprites = {"a", "b", "c", "tall"};
    // The bad cases fail for different reasons: huge is 600 wide against a limit of 512, and none
    // has no known size.
    auto sizes = [](std::string_view sprite) -> std::optional<glm::ivec2> {
        if (sprite == "tall") return glm::ivec2(20, 140);
        if (sprite == "huge") return glm::ivec2(600, 10);
        if (sprite == "none") return std::nullopt;
        return glm::ivec2(100, 100);
    };
    std::optional<RigAtlasLayout> layout = LayoutRepack(request, sizes);
    ASSERT_TRUE(layout);
    // Two of the 100s and the tall sprite fit side by side in 2 + 102 + 102 + 22 = 228, and the
    // third 100 below them brings the height to 2 + 142 + 102 = 246.
    EXPECT_EQ(layout->width, 256);
    EXPECT_EQ(layout->height, 256);
    ASSERT_EQ(layout->places.size(), 4u);
    for (size_t i = 0; i < layout->places.size(); ++i) {
        const auto& a = layout->places[i];
        EXPECT_EQ(a.sprite, request.sprites[i]);
        EXPECT_EQ(glm::ivec2(a.width, a.height), *sizes(a.sprite));
        EXPECT_GE(std::min(a.x, a.y), request.padding);
        EXPECT_LE(a.x + a.width + request.padding, layout->width);
        EXPECT_LE(a.y + a.height + request.padding, layout->height);
        for (size_t j = i + 1; j < layout->places.size(); ++j) {
            const auto& b = layout->places[j];
            // A gap along one axis is enough to keep two sprites apart, and it must be at least
            // the padding wide.
            bool apart = a.x + a.width + request.padding <= b.x || b.x + b.width + request.padding <= a.x ||
                         a.y + a.height + request.padding <= b.y || b.y + b.height + request.padding <= a.y;
            EXPECT_TRUE(apart) << a.sprite << " and " << b.sprite;
        }
    }
    EXPECT_EQ(layout->Find("tall"), &layout->places[3]);

    for (const char* bad : {"huge", "none"}) {
        // One sprite that cannot be placed refuses the whole layout, even though a alone would
        // fit.
        request.sprites = {"a", bad};
        EXPECT_FALSE(LayoutRepack(request, sizes)) << bad;
    }
}
