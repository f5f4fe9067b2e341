// The town pips' looks: the clip the state flags choose, the face tint, the custom skin's name, the
// drag flourishes' growth and shrink, and the older parts list's unlocks.
#include "core/save/SaveLoad.h"
#include "hub/towns/TownFixture.h"
#include "hub/towns/drag/VisualJazz.h"
#include "hub/towns/parts/RobotParts.h"
#include "hub/towns/rig/CharacterAnimation.h"
#include "hub/towns/rig/FaceColor.h"
#include "hub/towns/rig/RigSkinAdjuster.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

namespace {

// Checks how a town pip's flags, face tint and scale turn into what is drawn, and how the parts
// list keeps its unlocks. SetUp writes a small rig whose clips and slots the scene refers to by
// name, and OpenPip has to run before robo is used. The flags are set through the same methods
// that town messages call, and the clip is read from the rig component a frame later.
class TownPipLooksTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        std::string clips;
        for (const char* clip : {"sit", "fly", "carry", "idle", "sleep"})
            clips += fmt::format("  {}: {{duration: 1}}\n", clip);
        // The slot order matters: head is slot 0 and body slot 1, and the tint test looks them up
        // by those numbers.
        Write("rigs/pip.yaml",
              "bones: [{name: root}]\nslots:\n  - {name: head, bone: root}\n"
              "  - {name: body, bone: root}\nskins:\n  default:\n  base:\nclips:\n" +
                  clips);
    }
    void OpenPip() {
        Open(R"(objects:
  - name: Robo
    CharacterAnimation: {sitAnimationName: sit, flyAnimationName: fly, flyCarryAnimationName: carry, idleAnimationName: idle, sleepAnimationName: sleep}
    RigSkinAdjuster: {}
    FaceColor: {good: "#00ff00", neutral: "#808080", bad: "#ff0000"}
    RigAnimation: {rig: pip}
  - name: Jazz
    VisualJazz: {}
  - name: House
)");
        Frames(1);
        robo = FindAnyOfType<CharacterAnimation>();
        ASSERT_TRUE(robo);
    }
    // Runs one frame first, so that a flag just set has reached the rig before its clip is read.
    std::string Playing() {
        Frames(1);
        return robo->GetComponent<RigAnimation>()->currentClip;
    }
    CharacterAnimation* robo = nullptr;
};

TEST_F(TownPipLooksTest, TheFlagsChooseTheClipSittingFirst) {
    OpenPip();
    using Set = void (*)(CharacterAnimation&);
    struct Case {
        Set set;
        const char* clip;
    } steps[] = {
        {[](CharacterAnimation& a) { a.IsCarrying(true); }, "carry"},  // carrying without flying
        {[](CharacterAnimation& a) { a.IsFlying(true); }, "carry"},
        {[](CharacterAnimation& a) { a.IsCarrying(false); }, "fly"},
        {[](CharacterAnimation& a) { a.IsSleeping(true); }, "sleep"},
        {[](CharacterAnimation& a) { a.IsSitting(true); }, "sit"},  // wins over every other flag
        {[](CharacterAnimation& a) { a.IsSelected(false); }, "idle"},
    };
    // The flags build up from step to step: flying is still on when sleeping is set, and both are
    // on when sitting wins.
    for (const Case& c : steps) {
        c.set(*robo);
        EXPECT_EQ(Playing(), c.clip);
    }
    // IsSelected(false) drops all four flags at once, which is why the last step falls back to
    // idle.
    EXPECT_FALSE(robo->isFlying || robo->isSleeping || robo->isSitting || robo->isCarrying);
    robo->FlipX(true);
    EXPECT_TRUE(robo->GetComponent<RigAnimation>()->Rig().FlipX());
    EXPECT_EQ(Playing(), "idle") << "a flip changes no clip";
}

TEST_F(TownPipLooksTest, TheFaceTintBlendsThroughNeutralOnTheHeadSlotOnly) {
    OpenPip();
    auto* face = robo->GetComponent<FaceColor>();
    // Compares every channel within 1e-4, since blending leaves rounding errors.
    auto near = [](Color a, Color b) { return glm::all(glm::lessThan(glm::abs(a - b), Color(1e-4f))); };
    // Neutral sits at 0.5, so 0.25 is halfway up from bad: red and mid grey give about (0.75,
    // 0.25, 0.25).
    EXPECT_TRUE(near(face->ColorFor(0.25f), (face->bad + face->neutral) * 0.5f)) << "halfway to neutral";
    EXPECT_TRUE(near(face->ColorFor(0.5f), face->neutral));
    EXPECT_TRUE(near(face->ColorFor(1), face->good));
    // Values below 0 are held at the bad end and do not run on past it.
    EXPECT_TRUE(near(face->ColorFor(-3), face->bad));
    RigPose& pose = robo->GetComponent<RigAnimation>()->Rig().Pose();
    EXPECT_TRUE(near(pose.Slot(0)->BaseColor(), face->neutral)) << "neutral from the start";
    face->ChangeColor(1);
    EXPECT_TRUE(near(pose.Slot(0)->BaseColor(), face->good));
    // The body slot keeps its white, so the tint does not spread over the whole pip.
    EXPECT_TRUE(near(pose.Slot(1)->BaseColor(), Colors::White));
    EXPECT_EQ(robo->GetComponent<RigSkinAdjuster>()->customSkinName, "Roboskin");
}

TEST_F(TownPipLooksTest, AnObjectGrowsFromItsRestingSizeAndShrinksBackInASecond) {
    OpenPip();
    auto* jazz = FindAnyOfType<VisualJazz>();
    SceneObject* house = Scenes::Open().front()->Find("House");
    // A size far from 1, so that the reset at the start of ScaleUp can be seen: growth from 3
    // would fail the next check.
    house->SetLocalScale(Vec3(3));
    jazz->ScaleUp(house);
    EXPECT_LT(house->LocalScale().x, 1.05f) << "reset first, then one frame of growth";
    Frames(30);
    EXPECT_NEAR(house->LocalScale().x, 1.5f, 1e-4f);
    jazz->ScaleDown(house);
    Frames(25);
    // Halfway through the second the size is midway between 1.5 and 1; the tolerance allows for a
    // frame either way.
    EXPECT_NEAR(house->LocalScale().x, 1.25f, 0.02f);
    Frames(30);
    // An exact comparison: the shrink must end on 1 itself and not merely near it.
    EXPECT_EQ(house->LocalScale(), Vec3(1));
}

TEST_F(TownPipLooksTest, ThePartsListFindsHairBeforeBodyAndStoresAnUnlockOnce) {
    // Both sets hold ID 7 and the body is listed first, so getting the hair shows that the lookup
    // order does not follow the file.
    Write("data/parts.yaml",
          "type: RobotParts\nTypeSet_Body: [{ID: 7, name: body}]\n"
          "TypeSet_Hair: [{ID: 7, name: hair}]\n");
    auto* parts = Resources::Load<RobotParts>("parts");
    parts->LoadUnlockedItems();
    EXPECT_FALSE(parts->IsItemUnlocked(7));
    ASSERT_TRUE(parts->GetItemOnID(7));
    EXPECT_EQ(parts->GetItemOnID(7)->name, "hair");
    EXPECT_FALSE(parts->GetItemOnID(8));
    parts->UnlockItem(7);
    // The second unlock must not add another entry; the saved list stays at a single 7.
    parts->UnlockItem(7);
    EXPECT_EQ(SaveStore::LoadList<int>(SaveLoad::Key("unlockedItems")), std::vector<int>{7});
    // Puts an unsaved 3 in memory, so the reload has to replace the list with the saved one and
    // not merge the two.
    parts->_unlockedItems = {3};
    parts->LoadUnlockedItems();
    EXPECT_TRUE(parts->IsItemUnlocked(7));
    EXPECT_FALSE(parts->IsItemUnlocked(3));
}

}  // namespace
