/*
 * Steps a RigAnimation component through real scene frames and checks its start clip, its scene
 * events, its reset, the lifetime of its listeners and what content checking says of faulty rigs.
 * The fixture writes the arm rig before the app is built; Open then writes and loads a scene with
 * an Ear that records calls and an Arm that carries the component. Time moves only through Frames,
 * at 0.02 s a frame, so an expected angle follows from the frame count and the clip's keys.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "TestRig.h"
#include "platform/ContentCheck.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/TestComponents.h"

namespace {
class RigAnimationTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Journal() is reached without an instance, so entries left by an earlier test would
        // otherwise count as pokes in this one.
        Journal().clear();
        Write("rigs/arm.yaml", TestRigText);
        MakeApp(RegisterTestComponents);
    }
    // rigFields is the component's YAML in flow style, pasted in after its key. The reference
    // returned points into the loaded scene, so it must not be used once that scene or Arm is
    // gone.
    RigAnimation& Open(const std::string& rigFields) {
        Write("scenes/Test.yaml", R"(objects:
  - name: Ear
    Recorder: {label: ear}
  - name: Arm
    RigAnimation: )" + rigFields + "\n");
        Scene* scene = Scenes::Load("Test");
        return *scene->Find("Arm")->GetComponent<RigAnimation>();
    }
    static float Rotation(RigAnimation& rig) { return rig.Rig().FindBone("upper")->rotation; }
};
}  // namespace

TEST_F(RigAnimationTest, PlaysItsStartClipWithTheFrames) {
    RigAnimation& arm = Open("{rig: arm, skin: gold, startClip: raise, loop: false, flipX: true}");
    EXPECT_TRUE(arm.Rig().FlipX());
    EXPECT_EQ(arm.Rig().FindSlot("hand")->Attachment()->sprite, "gold/hand-open");
    Frames(25);  // 0.5 s
    EXPECT_NEAR(Rotation(arm), 45, 0.5f);
    EXPECT_EQ(arm.currentClip, "raise");

    // Switched off, it stands still; on again, it goes on from where it was.
    arm.Object().SetActive(false);
    Frames(10);
    EXPECT_NEAR(Rotation(arm), 45, 0.5f);
    arm.Object().SetActive(true);
    // Ten frames are 0.2 s, or 18 of raise's 90 degrees: 45 + 18 = 63. Had the frames spent
    // switched off counted too, this would be 81.
    Frames(10);
    EXPECT_NEAR(Rotation(arm), 63, 0.5f);
}

TEST_F(RigAnimationTest, ClipEventsRaiseTheirSceneEvents) {
    RigAnimation& arm = Open("{rig: arm, onEvent: {grip: [{target: /Ear, call: Recorder.Poke}]}}");
    auto pokes = [] { return std::count(Journal().begin(), Journal().end(), "ear.Poke"); };
    arm.PlayClip(0, "grab", false);
    // grip sits at 0.5 s in grab: 20 frames reach 0.4 s, 30 reach 0.6 s. The clip's event at time
    // 0 pokes nobody, as onEvent binds grip alone.
    Frames(20);
    EXPECT_EQ(pokes(), 0);
    Frames(10);
    EXPECT_EQ(pokes(), 1);
}

TEST_F(RigAnimationTest, ReinitialiseDropsWhatCodeChanged) {
    RigAnimation& arm = Open("{rig: arm, startClip: lower}");
    arm.Rig().Pose().SetSkin(arm.Rig().Data()->FindSkin("gold"));
    // Left running, raise on track 1 would lie over lower, so the -90 below shows both that this
    // track is gone and that the start clip plays again.
    arm.PlayClip(1, "raise", true);
    arm.SetFlipX(false);
    arm.Reinitialise();
    Frames(1);
    EXPECT_EQ(arm.Rig().Pose().Skin(), nullptr);
    EXPECT_FALSE(arm.Rig().Player().Current(1));
    EXPECT_NEAR(Rotation(arm), -90, 1e-3f);
    EXPECT_FALSE(arm.SetSkin("silver"));
}

TEST_F(RigAnimationTest, ContentCheckReportsRigMistakesAndMissingRigs) {
    Write("rigs/broken.yaml", "bones:\n  - {name: root}\n  - {name: arm, parent: rooot}\n");
    std::vector<std::string> problems = ContentCheck::Run();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "rigs/broken.yaml:3: no bone 'rooot' above this one");

    Write("scenes/Test.yaml", "objects:\n  - name: Arm\n    RigAnimation: {rig: leg}\n");
    Log::SetQuiet(true);
    EXPECT_THROW(Scenes::Load("Test"), ContentError);
    Log::SetQuiet(false);

    // The broken rig has to go before the second run, or its problem would be reported along with
    // the scene's and the count would be 2.
    std::remove((std::string(Resources::ContentRoot()) + "/rigs/broken.yaml").c_str());
    Write("scenes/Test.yaml", "objects:\n  - name: Arm\n    RigAnimation: {rig: arm, startClip: wave}\n");
    problems = ContentCheck::Run();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("the rig has no clip 'wave'"), std::string::npos) << problems[0];
}

TEST_F(RigAnimationTest, ListenersOwnedByAComponentGoWithIt) {
    RigAnimation& arm = Open("{rig: arm, startClip: raise}");
    auto* ear = Scenes::Find("Test")->Find("Ear")->GetComponent<Recorder>();
    int bends = 0, notices = 0;
    arm.Rig().localPoseUpdated.Add([&](RigPose&) { ++bends; }, ear);
    arm.Rig().Player().notices.Add([&](const RigNotice&) { ++notices; }, ear);
    Frames(60);
    EXPECT_EQ(bends, 60);
    EXPECT_GT(notices, 0);
    ear->Object().Destroy();
    Frames(1);
    int seenNotices = notices;
    Frames(60);
    // The listener may run once more in the frame that carries out the destruction, hence 61 and
    // not 60. After that frame neither count may move.
    EXPECT_LE(bends, 61);
    EXPECT_EQ(notices, seenNotices);
}
