// The pip's animation driver on a rig of its own: which requests switch clips, the refusal window,
// the ground and wall poses and the dash clips.
#include <gtest/gtest.h>

#include "flight/RegisterFlight.h"
#include "flight/pip/FlightAnimations.h"
#include "flight/pip/PipRig.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"

using A = FlightAnimations::FlightAnimation;

namespace {
class FlightAnimationsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("rigs/pip.yaml", PipRigText());
        Write("scenes/Test.yaml", std::string(R"(objects:
  - name: Rig
    RigAnimation: {rig: pip}
    FlightAnimations: )") + PipAnimationFields +
                                      "\n");
        MakeApp(RegisterFlight);
        Scene* scene = Scenes::Load("Test");
        driver = scene->Find("Rig")->GetComponent<FlightAnimations>();
        rig = &scene->Find("Rig")->GetComponent<RigAnimation>()->Rig();
        driver->Init();
        driver->SetGroundRay(&ground);
        driver->SetLeftRay(&left);
        driver->SetRightRay(&right);
    }
    std::string Clip(int track) const { return std::string(rig->Player().Current(track).ClipName()); }
    float Weight(int track) const { return rig->Player().Current(track).Weight(); }
    static void Hit(RayInformation& ray, float at) {
        ray.hasHit = true;
        ray.raycastHit.distance = at;
    }

    FlightAnimations* driver = nullptr;
    SkeletalRig* rig = nullptr;
    RayInformation ground{{0, -1}, 20, ~0u};
    RayInformation left{{-1, 0}, 20, ~0u};
    RayInformation right{{1, 0}, 20, ~0u};
};
}  // namespace

TEST_F(FlightAnimationsTest, RequestsSwitchClipsOnlyOnChangeAndNotDuringTheRefusal) {
    // Its remembered request starts at locked, so locked is refused and Init's clip stays.
    driver->SetAnimation(A::locked, 0);
    EXPECT_EQ(Clip(0), "land");

    driver->SetAnimation(A::fly, 0);
    RigPlayback fly = rig->Player().Current(0);
    EXPECT_EQ(Clip(0), "fly");
    driver->SetAnimation(A::fly, 0);
    EXPECT_TRUE(rig->Player().Current(0) == fly);  // not restarted

    // takeoff and crash play nothing but count as the current request.
    driver->SetAnimation(A::crash, 0);
    EXPECT_EQ(driver->_currentAnimation, A::crash);
    EXPECT_EQ(Clip(0), "fly");

    driver->SetAnimation(A::special, 0);
    driver->SetAnimation(A::electrocuted, 0);
    EXPECT_EQ(Clip(0), "fly");
    Frames(20);  // 0.4 s of the 0.5 s window
    driver->SetAnimation(A::electrocuted, 0);
    EXPECT_EQ(Clip(0), "fly");
    Frames(10);
    driver->SetAnimation(A::electrocuted, 0);
    EXPECT_EQ(Clip(0), "zap");

    // A clip the rig lacks changes nothing on it.
    driver->_enterScreenAnimationName = "nothing";
    driver->SetAnimation(A::enterScreen, 0);
    EXPECT_EQ(Clip(0), "zap");
}

TEST_F(FlightAnimationsTest, WaitStartsAfterItsDelayAndDropsTheBlendsAtOnce) {
    driver->SetAnimation(A::fly, 0);
    Hit(ground, 2);
    Frames(10);
    ASSERT_GT(Weight(1), 0.5f);
    driver->SetAnimation(A::wait, 0.3f);
    EXPECT_EQ(Weight(1), 0);
    EXPECT_EQ(Weight(2), 0);
    EXPECT_FALSE(driver->useBlend);
    EXPECT_NEAR(rig->Player().Current(0).Delay(), 0.3f, 1e-5f);
    EXPECT_EQ(Clip(0), "wait");
}

TEST_F(FlightAnimationsTest, NoPowerHoversNearTheGroundAndFallsFarFromIt) {
    driver->SetAnimation(A::fly, 0);
    Frames(1);
    driver->SetAnimation(A::flyNoPower, 0);
    EXPECT_EQ(Clip(0), "noPower");

    driver->SetAnimation(A::fly, 0);
    Hit(ground, 10);  // closeness 0.8 through the straight curve
    Frames(1);
    EXPECT_NEAR(Weight(1), 0.8f, 1e-3f);
    EXPECT_FALSE(rig->FlipX());
    driver->SetAnimation(A::flyNoPower, 0);
    EXPECT_EQ(Clip(0), "hoover");

    // Off the ground the pose fades at 3 per second.
    ground.hasHit = false;
    Frames(5);
    EXPECT_NEAR(Weight(1), 0.5f, 1e-3f);
}

TEST_F(FlightAnimationsTest, AnEmptyJetpackBesideAWallSlidesAndFlipsUntilEnergyReturns) {
    driver->SetAnimation(A::fly, 0);
    driver->direction = {1, 0};
    Hit(right, 2);  // 10 % of the ray
    driver->hasEnergy = true;
    Frames(1);
    EXPECT_EQ(Clip(2), "wallHit");
    EXPECT_FALSE(rig->FlipX());

    driver->hasEnergy = false;
    Frames(1);
    EXPECT_EQ(Clip(2), "wallSlide");
    EXPECT_TRUE(driver->_useWallSlide);
    EXPECT_TRUE(rig->FlipX());
    RigPlayback slide = rig->Player().Current(2);
    Frames(3);
    EXPECT_TRUE(rig->Player().Current(2) == slide);  // played once, not restarted

    driver->hasEnergy = true;
    Frames(1);
    EXPECT_EQ(Clip(2), "wallHit");
    EXPECT_FALSE(driver->_useWallSlide);
    EXPECT_FALSE(rig->FlipX());

    // Facing left, the right wall is behind: open air, the wall pose fades.
    driver->direction = {-1, 0};
    float before = Weight(2);
    Frames(2);
    EXPECT_NEAR(Weight(2), std::max(0.0f, before - 0.24f), 1e-3f);
}

TEST_F(FlightAnimationsTest, DashClipsFollowTheDirectionAndOpenTheRefusal) {
    const struct {
        float y;
        const char* clip;
    } cases[] = {{1, "up"},       {0.8f, "up"},        {0.6f, "upSide"}, {0, "side"},
                 {-0.2f, "side"}, {-0.5f, "downSide"}, {-0.8f, "down"},  {-1, "down"}};
    for (const auto& c : cases) {
        driver->preventAnimationChangeTime = 0;
        driver->_currentAnimation = A::fly;
        driver->StartBoostAnimation({0, c.y});
        EXPECT_EQ(Clip(0), c.clip) << c.y;
        EXPECT_EQ(driver->_currentAnimation, A::special);
        EXPECT_EQ(driver->preventAnimationChangeTime, FlightAnimations::kRefusalTime);
    }
    // A dash plays even inside the window.
    driver->StartBoostAnimation({0, 1});
    EXPECT_EQ(Clip(0), "up");
}

TEST_F(FlightAnimationsTest, CarryPoseComesAndGoesOnTrackThreeAndExitClearsTheGroundPose) {
    driver->HoldItem(true);
    EXPECT_EQ(Clip(3), "carry");
    EXPECT_EQ(Weight(3), 1);
    driver->HoldItem(false);
    EXPECT_EQ(Weight(3), 0);

    Frames(1);
    ASSERT_EQ(Clip(1), "land");
    driver->SetAnimation(A::exitGame, 0);
    EXPECT_EQ(Clip(0), "leave");
    Frames(2);
    EXPECT_FALSE(rig->Player().Current(1));  // not filled again
}
