// The main camera's own components: the start cover and the wheel zoom.
#include <gtest/gtest.h>

#include "core/RegisterCore.h"
#include "flight/camera/CameraZoom.h"
#include "flight/camera/RegisterCamera.h"
#include "flight/camera/StartCamera.h"
#include "platform/Camera.h"
#include "platform/CanvasImage.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Loads a scene with one camera and a cover image, lets each test add the component it needs, then
// steps frames and reads the camera and the image. Open splices the caller's text into the Main
// Camera object ahead of its children, so that text must be indented by four spaces. The cover
// test follows the fill's alpha over time; the zoom test queues wheel events and checks the target
// at once and the camera's size later.
class MainCamera : public SceneFixture {
protected:
    void Open(const std::string& components) {
        Write("scenes/Main.yaml", R"(objects:
  - name: Main Camera
    at: [0, 0, -10]
    Camera: {orthographic: true, orthographicSize: 10}
)" + components + R"(
    children:
      - name: Cover
        Canvas: {sortingOrder: 900}
        children:
          - {name: Fill, LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1]}, CanvasImage: {touchable: false}}
)");
        MakeApp([] {
            RegisterCore();
            RegisterCamera();
        });
        scene = Scenes::Load("Main");
        camera = scene->Find("Main Camera")->GetComponent<Camera>();
    }
    Scene* scene = nullptr;
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(MainCamera, TheStartCoverHoldsThenFadesAway) {
    Open("    StartCamera: {BlackOverlay: Cover/Fill, ScreenFillColor: \"#2a2244\"}");
    Time::timeScale = 0.01f;  // left over from a paused run
    auto* fill = scene->Find("Main Camera/Cover/Fill")->GetComponent<CanvasImage>();
    Frames(1);
    EXPECT_EQ(fill->color, Colors::Hex("#2a2244")) << "opaque in the fill colour";
    EXPECT_EQ(camera->backgroundColor, Colors::Hex("#2a2244"));
    EXPECT_EQ(Time::timeScale, 1);

    Frames(15, 0.02);  // 0.3 s: still held
    EXPECT_EQ(fill->color.a, 1);
    // About 0.92 s in all; the strict bounds on both sides only hold in the middle of the fade.
    Frames(30, 0.02);  // the fade has begun
    EXPECT_GT(fill->color.a, 0);
    EXPECT_LT(fill->color.a, 1);
    Frames(60, 0.02);
    EXPECT_EQ(fill->color.a, 0);
    EXPECT_TRUE(fill->Object().ActiveSelf()) << "the cover object stays on";
}

TEST_F(MainCamera, WheelStepsZoomWithinBoundsAtAMeasuredPace) {
    Open("    CameraZoom: {}");
    Frames(1);
    auto* zoom = scene->Find("Main Camera")->GetComponent<CameraZoom>();
    EXPECT_EQ(zoom->targetOrtho, 10);

    struct Step {
        float wheel, target;
    };
    // Wheel up zooms in; never below 6 or above 12.
    for (Step s : {Step{1, 9}, Step{2, 7}, Step{3, 6}, Step{-4, 10}, Step{-5, 12}}) {
        // Each wheel step counts from the last target: 10 - 1 = 9, 9 - 2 = 7, 7 - 3 = 4 held at 6,
        // 6 + 4 = 10, 10 + 5 = 15 held at 12.
        InputEvent e{InputEvent::Kind::Scroll};
        e.scroll = s.wheel;
        Input::Queue(e);
        Frames(1, 0.02);
        EXPECT_EQ(zoom->targetOrtho, s.target) << "after a wheel of " << s.wheel;
    }
    // From 10 towards 12 at 2 units a second.
    const float before = camera->orthographicSize;
    // 25 frames of 0.02 s are half a second, hence a change of 1. The difference is measured
    // because the camera's size trails the target.
    Frames(25, 0.02);
    EXPECT_NEAR(camera->orthographicSize - before, 1, 0.05);
    // Two more seconds cover up to 4 units, enough to arrive; the size must then equal the bound
    // exactly.
    Frames(100, 0.02);
    EXPECT_EQ(camera->orthographicSize, 12);
}
