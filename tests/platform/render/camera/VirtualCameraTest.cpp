// Virtual cameras on the main camera: priorities, blends, following, noise and timeline shots.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Timeline.h"
#include "platform/VirtualCameraRig.h"
#include "platform/scene/SceneFixture.h"

namespace {
class VirtualCameras : public SceneFixture {
protected:
    // Wide starts live with priority 10 against 5 for Close. Shaky also has 10 but is inactive, so
    // it takes no part until a test switches it on. Wide to Close has its own cut rule; other
    // changes use the linear blend of one second.
    void SetUp() override {
        SceneFixture::SetUp();
        Write("scenes/Shots.yaml", R"(objects:
  - name: Main
    Camera: {}
    VirtualCameraDriver:
      defaultBlend: {seconds: 1, style: Linear}
      blends: [{from: Wide, to: Close, seconds: 0, style: Cut}]
  - name: Pip
    at: [40, 10]
  - name: Wide
    at: [0, 0, -200]
    VirtualCamera: {priority: 10, fieldOfView: 50}
  - name: Close
    at: [100, 0, -50]
    VirtualCamera: {priority: 5, follow: /Pip}
    VirtualCameraFraming: {cameraDistance: 80, damping: 0}
  - name: Shaky
    active: false
    at: [0, 0, -100]
    VirtualCamera: {priority: 10}
    VirtualCameraNoise: {amplitude: [2, 1], frequency: 2, amplitudeGain: 1, frequencyGain: 1}
)");
        MakeApp();
        scene = Scenes::Load("Shots");
        driver = scene->Find("Main")->GetComponent<VirtualCameraDriver>();
        wide = scene->Find("Wide")->GetComponent<VirtualCamera>();
        close = scene->Find("Close")->GetComponent<VirtualCamera>();
    }
    Vec3 MainAt() { return scene->Find("Main")->Position(); }
    Scene* scene = nullptr;
    VirtualCameraDriver* driver = nullptr;
    VirtualCamera *wide = nullptr, *close = nullptr;
};
}  // namespace

TEST_F(VirtualCameras, TheHighestPriorityIsLiveAndChangesBlendByTheirRule) {
    Frames(1);
    EXPECT_EQ(driver->live.Get(), wide);
    EXPECT_EQ(MainAt(), Vec3(0, 0, -200));
    EXPECT_EQ(driver->Pose().fieldOfView, 50);
    EXPECT_EQ(scene->Find("Main")->GetComponent<Camera>()->fieldOfView, 50) << "the lens reaches the camera";
    EXPECT_EQ(VirtualCameraDriver::Main(), driver);

    close->priority = 20;  // Wide to Close is a cut
    Frames(1);
    EXPECT_EQ(driver->live.Get(), close);
    // Pip is at (40, 10, 0) and the framing distance is 80 with no damping, so Close's own
    // position of (100, 0, -50) plays no part.
    EXPECT_EQ(MainAt(), Vec3(40, 10, -80)) << "the framing stage follows from its camera distance";

    close->priority = 1;  // back to Wide over one second, linearly
    // 25 frames of 0.02 s are half the blend. Midway between (40, 10, -80) and (0, 0, -200) x is
    // 20 and z is -140. The live camera is already the one being blended to.
    Frames(25, 0.02);
    EXPECT_EQ(driver->live.Get(), wide);
    EXPECT_NEAR(driver->blendProgress, 0.5f, 1e-3);
    EXPECT_NEAR(MainAt().x, 20, 0.1);
    EXPECT_NEAR(MainAt().z, -140, 0.1);
    Frames(30, 0.02);
    EXPECT_EQ(MainAt(), Vec3(0, 0, -200));

    // Equal priorities: the one made active last wins.
    scene->Find("Shaky")->SetActive(true);
    Frames(60, 0.02);
    EXPECT_EQ(driver->live.Get(), scene->Find("Shaky")->GetComponent<VirtualCamera>());
}

TEST_F(VirtualCameras, NoiseWobblesWithinItsAmplitudeScaledByTheGains) {
    scene->Find("Shaky")->SetActive(true);
    auto* noise = scene->Find("Shaky")->GetComponent<VirtualCameraNoise>();
    // These 1.2 s let the one second blend from Wide run out first. Shaky stands at x 0 and y 0,
    // so from then on the main camera's x and y are the noise itself.
    Frames(60, 0.02);
    float furthest = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1, 0.02);
        EXPECT_LE(std::abs(MainAt().x), 2.0f + 1e-3f);
        EXPECT_LE(std::abs(MainAt().y), 1.0f + 1e-3f);
        furthest = std::max(furthest, std::abs(MainAt().x));
    }
    EXPECT_GT(furthest, 0.5f);
    noise->amplitudeGain = 0;
    Frames(1);
    EXPECT_EQ(MainAt(), Vec3(0, 0, -100)) << "a gain of 0 stills it";
}

TEST_F(VirtualCameras, ATimelineShotOverridesPrioritiesOnlyWhileItIsSet) {
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        // A shot holds for one frame, so it is set anew before each one, as a playing track would
        // do. A quarter of the way from Wide to Close's framed (40, 10, -80) gives x 10 and z
        // -170, with Close counted as live.
        driver->SetShot(wide, close, 0.25f);
        Frames(1);
    }
    EXPECT_EQ(driver->live.Get(), close);
    EXPECT_NEAR(MainAt().x, 10, 1e-3);
    EXPECT_NEAR(MainAt().z, -170, 1e-3);
    Frames(1);
    EXPECT_EQ(driver->live.Get(), wide) << "the track has stopped: priorities again";
}

TEST_F(VirtualCameras, ATimelinesCameraTrackBoundToTheDriverPicksTheShots) {
    Write("timelines/intro.yaml", R"(tracks:
  - name: camera
    kind: Camera
    clips:
      - {start: 0, end: 1, camera: Close}
      - {start: 0.5, end: 2, camera: Wide}
)");
    Write("scenes/Director.yaml", R"(objects:
  - name: Director
    TimelinePlayer: {timeline: intro}
)");
    // The scene is added beside the first, so the cameras and the driver stay loaded. Output 0 is
    // the camera track, bound to the object that carries the driver.
    Scenes::Load("Director", SceneLoadMode::Add);
    auto* player = Scenes::Find("Director")->Find("Director")->GetComponent<TimelinePlayer>();
    player->BindOutput(0, scene->Find("Main"));
    Frames(1);
    EXPECT_EQ(driver->live.Get(), wide) << "priorities before it plays";
    player->Play();
    Frames(10, 0.02);
    EXPECT_EQ(driver->live.Get(), close);
    EXPECT_EQ(MainAt(), Vec3(40, 10, -80));
    // The clips overlap from 0.5 to 1 s, so at 0.9 s the blend is (0.9 - 0.5) / 0.5 = 0.8 and a
    // fifth of Close's x of 40 is left.
    Frames(35, 0.02);  // 0.9 s: four fifths into the overlap from Close to Wide
    EXPECT_EQ(driver->live.Get(), wide);
    EXPECT_NEAR(MainAt().x, 40 * 0.2f, 1);
    // This brings the time to 2.2 s, past the last clip's end at 2. Only then is Close's priority
    // raised, so its going live comes from the priorities and not from the track.
    Frames(65, 0.02);
    EXPECT_FALSE(player->playing);
    close->priority = 30;
    Frames(100, 0.02);
    EXPECT_EQ(driver->live.Get(), close) << "once it has stopped, priorities rule again";
}
