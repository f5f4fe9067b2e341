// The camera director: which virtual camera is live for each state, what the game camera follows,
// and the game camera's shakes and zoom.
#include <gtest/gtest.h>

#include "core/RegisterCore.h"
#include "flight/camera/RegisterCamera.h"
#include "flight/camera/VirtualCameraController.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Drives VirtualCameraController through its public calls and judges it by the results: which
// camera objects are active, their priorities, the noise gains, the framing distance and where
// Main ends up. The text is a printf pattern whose %s takes extra controller slots, so a test can
// wire the robot camera or leave it out; a literal percent sign added here would have to be
// doubled. Open fills in the pattern, loads the scene and runs one frame before the controller is
// looked up. The default blend is a cut, so Main reaches the live camera's place within a frame.
const char* kCameras = R"(objects:
  - name: Main
    Camera: {}
    VirtualCameraDriver: {defaultBlend: {seconds: 0, style: Cut}}
  - name: Pip
    at: [40, 12, 0]
  - name: Intro
    TimelinePlayer: {timeline: intro}
  - name: Director
    VirtualCameraController:
      StartCam: /Director/Start
      GameCam_NoFollow: /Director/NoFollow
      GameCam: /Director/Game
      MenuGameCam: /Director/Menu
      MenuGameCam_free: /Director/MenuFree
%s
    children:
      - {name: Start, at: [0, 0, -100], VirtualCamera: {}}
      - {name: NoFollow, VirtualCamera: {}}
      - name: Game
        VirtualCamera: {}
        VirtualCameraFraming: {cameraDistance: 104, damping: 0}
        VirtualCameraNoise: {amplitude: [1, 1]}
      - {name: Menu, at: [-50, 0, -80], VirtualCamera: {}}
      - {name: MenuFree, VirtualCamera: {}}
      - {name: Robot, at: [90, 20, -70], VirtualCamera: {}}
)";

class CameraDirector : public SceneFixture {
protected:
    // The extra slots must be indented by six spaces to line up with the controller's other slots.
    void Open(const std::string& extraSlots = "") {
        // The filled-in scene has to fit in 4095 characters, because snprintf drops whatever goes
        // beyond.
        char text[4096];
        std::snprintf(text, sizeof text, kCameras, extraSlots.c_str());
        Write("scenes/Cams.yaml", text);
        Write("timelines/intro.yaml",
              "tracks:\n  - name: shots\n    kind: Camera\n    clips: [{start: 0, end: 2, camera: Menu}]\n");
        MakeApp([] {
            RegisterCore();
            RegisterCamera();
        });
        scene = Scenes::Load("Cams");
        Frames(1);
        cams = scene->Find("Director")->GetComponent<VirtualCameraController>();
    }
    VirtualCamera* Cam(const char* name) {
        return scene->Find(std::string("Director/") + name)->GetComponent<VirtualCamera>();
    }
    // Names come out in the fixed order of this list, whatever order the cameras were switched in,
    // so a result can be compared with a plain vector.
    std::vector<std::string> ActiveCameras() {
        std::vector<std::string> on;
        for (const char* name : {"Start", "NoFollow", "Game", "Menu", "MenuFree", "Robot"})
            if (scene->Find(std::string("Director/") + name)->ActiveSelf()) on.push_back(name);
        return on;
    }
    Vec3 MainAt() { return scene->Find("Main")->Position(); }

    Scene* scene = nullptr;
    VirtualCameraController* cams = nullptr;
};
}  // namespace

TEST_F(CameraDirector, EachStateMakesItsCameraTheOnlyLiveOne) {
    Open("      RobotCam: /Director/Robot");
    EXPECT_TRUE(ActiveCameras().empty()) << "every camera starts switched off";
    EXPECT_EQ(Cam("Game")->priority, 1);

    cams->SetActiveCamera(camState::startCam);  // already the state, and nothing is live yet
    EXPECT_FALSE(cams->_activeCam);
    EXPECT_TRUE(ActiveCameras().empty());

    struct Step {
        camState state;
        const char* live;
        const char* lowered;
    };
    // Each row's lowered camera is the one the row before made live. The start camera comes last
    // because asking for it is a change only once another state has been taken.
    const Step steps[] = {
        {camState::gameCam, "Game", nullptr},
        {camState::menuGameCam, "Menu", "Game"},
        {camState::robotCam, "Robot", "Menu"},
        {camState::startCam, "Start", "Robot"},
    };
    for (const Step& s : steps) {
        cams->SetActiveCamera(s.state);
        EXPECT_EQ(cams->activeState, s.state);
        EXPECT_EQ(cams->_activeCam.Get(), Cam(s.live));
        EXPECT_EQ(Cam(s.live)->priority, 20);
        if (s.lowered) {
            EXPECT_EQ(Cam(s.lowered)->priority, 1);
        }
        // Comparing the whole list also catches an earlier camera that was lowered in priority but
        // left switched on.
        EXPECT_EQ(ActiveCameras(), std::vector<std::string>{s.live});
    }
}

TEST_F(CameraDirector, MissingOptionalCamerasKeepTheLiveOne) {
    Open();
    cams->SetActiveCamera(camState::gameCam);
    cams->SetActiveCamera(camState::robotCam);
    EXPECT_EQ(cams->activeState, camState::gameCam) << "no robot camera: nothing changes";
    // Unlike the robot state with its empty slot, custom is recorded although it brings no camera.
    // The state and the live camera can therefore disagree, and one must not be derived from the
    // other.
    cams->SetActiveCamera(camState::custom);
    EXPECT_EQ(cams->activeState, camState::custom) << "the state is taken";
    EXPECT_EQ(cams->_activeCam.Get(), Cam("Game")) << "but the game camera stays live";
    EXPECT_TRUE(Cam("Game")->Object().ActiveSelf());
}

TEST_F(CameraDirector, TheGameCameraFollowsAndFramesThePip) {
    Open();
    SceneObject* pip = scene->Find("Pip");
    cams->SetGameCameraTargets(camState::gameCam, pip, nullptr);
    cams->SetActiveCamera(camState::gameCam);
    Frames(1);
    EXPECT_NEAR(MainAt().x, 40, 1.5);  // within the noise's reach
    EXPECT_NEAR(MainAt().y, 12, 1.5);
    // The pip is at z 0 and the framing distance is 104. The noise has amplitudes for x and y
    // only, so the depth can be compared without the wide tolerance.
    EXPECT_FLOAT_EQ(MainAt().z, -104);

    pip->SetPosition({140, 30, 0});
    // With damping 0 the camera makes the whole jump of 100 units in one frame.
    Frames(1);
    EXPECT_NEAR(MainAt().x, 140, 1.5);
    EXPECT_NEAR(MainAt().y, 30, 1.5);

    // The start and robot views never follow.
    cams->SetGameCameraTargets(camState::startCam, pip, nullptr);
    EXPECT_FALSE(Cam("Start")->follow);
    // Placed at a spawn point on the plane of play, the start view keeps its distance.
    cams->SetCamPos(camState::startCam, {7, 8, 0});
    cams->SetActiveCamera(camState::startCam);
    Frames(1);
    // An exact match is possible because the start camera has no noise. The -100 is its depth from
    // the scene, not the 0 passed in.
    EXPECT_EQ(MainAt(), Vec3(7, 8, -100));
}

TEST_F(CameraDirector, ShakesRampTheFrequencyAndEndAtRestingGains) {
    Open();
    VirtualCameraNoise* noise = cams->noise.Get();
    ASSERT_EQ(noise, scene->Find("Director/Game")->GetComponent<VirtualCameraNoise>()) << "found at start";

    // The arguments are amplitude, frequency, duration, ramp time and loop. No frame runs before
    // the checks, so a duration of 0 must restore the gains within the call.
    cams->StartShake(3, 5, 0, 1, false);
    EXPECT_EQ(noise->amplitudeGain, 1) << "a shake of no length is over at once";
    EXPECT_EQ(noise->frequencyGain, 1);

    cams->StartShake(3, 5, 2, 1, false);
    EXPECT_EQ(noise->amplitudeGain, 3) << "the amplitude jumps";
    // Half of the ramp gives 1 + (5 - 1) * 0.5 = 3.
    Frames(25, 0.02);  // half a second into the one-second ramp from 1 to 5
    EXPECT_NEAR(noise->frequencyGain, 3, 0.1);
    // A new shake starts its ramp from the gain reached.
    cams->StartShake(2, 1, 2, 1, false);
    // Half way from about 3 down to 1 is 2. A ramp begun at the resting gain would show 1 here
    // instead.
    Frames(25, 0.02);
    EXPECT_NEAR(noise->frequencyGain, 2, 0.1);
    EXPECT_EQ(noise->amplitudeGain, 2);
    // This brings the second shake to 2.1 s, just past its duration of 2.
    Frames(80, 0.02);
    EXPECT_EQ(noise->amplitudeGain, 1) << "ended after its duration";
    EXPECT_EQ(noise->frequencyGain, 1);

    // A ramp time of 0 takes the frequency straight to 6. The 60 frames that follow last 1.2 s,
    // more than twice the duration given.
    cams->StartShake(4, 6, 0.5f, 0, true);
    Frames(60, 0.02);
    EXPECT_EQ(noise->amplitudeGain, 4) << "a looping shake holds past its duration";
    EXPECT_EQ(noise->frequencyGain, 6);
    // The resting gains are back without another frame, so a caller need not wait for a fade.
    cams->StopShake();
    EXPECT_EQ(noise->amplitudeGain, 1);
    EXPECT_EQ(noise->frequencyGain, 1);
}

TEST_F(CameraDirector, ZoomStepsStayWithinTheirReach) {
    Open();
    auto* framing = scene->Find("Director/Game")->GetComponent<VirtualCameraFraming>();
    for (int i = 0; i < 10; ++i) cams->ZoomGameCam(1);
    EXPECT_FLOAT_EQ(cams->_zoomMultiplyer, 7);
    // Each unit of the multiplier adds 50 to the scene's distance of 104, so 7 gives 350 more.
    EXPECT_FLOAT_EQ(framing->cameraDistance, 104 + 350);
    // One step back takes effect straight away: steps spent against the limit are not stored up.
    cams->ZoomGameCam(-1);
    EXPECT_FLOAT_EQ(cams->_zoomMultiplyer, 6);
    // Steps are whole but the lower limit is not, so the last one is cut short, from -2 to -2.5.
    for (int i = 0; i < 20; ++i) cams->ZoomGameCam(-1);
    EXPECT_FLOAT_EQ(cams->_zoomMultiplyer, -2.5f);
    EXPECT_FLOAT_EQ(framing->cameraDistance, 104 - 125);
}

TEST_F(CameraDirector, ABoundTimelineDrivesTheMainCameraWhilePlaying) {
    Open();
    cams->SetGameCameraTargets(camState::gameCam, scene->Find("Pip"), nullptr);
    cams->SetActiveCamera(camState::gameCam);
    auto* intro = scene->Find("Intro")->GetComponent<TimelinePlayer>();
    cams->FixVirtualCameraBindings(nullptr);  // nothing to bind
    cams->FixVirtualCameraBindings(intro);
    intro->Play();
    // Only the game camera has been made live by state, so finding Main at the Menu camera's place
    // can only be the clip's doing.
    Frames(2);
    EXPECT_EQ(MainAt(), Vec3(-50, 0, -80)) << "the timeline's shot rules over priorities";
    // With the two frames before, 2.44 s have passed, beyond the clip's end at 2.
    Frames(120);
    EXPECT_FLOAT_EQ(MainAt().z, -104) << "after it, the live camera again";
}
