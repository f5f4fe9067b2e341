// The camera's depth by the flown pip's speed, and the run's end leaving the start cover alone.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/game/GameManager.h"
#include "flight/camera/SpeedZoom.h"
#include "flight/camera/StartCamera.h"
#include "flight/pip/FlightControlled.h"
#include "platform/CanvasImage.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"

// Checks the camera's depth first as a plain calculation on a SpeedZoom without a scene, then as
// motion in a loaded scene where the camera eases towards that depth as the pip's velocity
// changes. The same scene holds a GameManager and a StartCamera, so that ending the run can be
// seen to leave the cover's alpha alone.
TEST(SpeedZoomTarget, BackAtRestInAtFullSpeed) {
    SpeedZoom zoom;
    zoom.startZ = -104;
    // The depth is linear in the squared speed, from 15 behind startZ at rest to 5 in front of it
    // at 5000. A quarter of that, 1250, gives -119 + 0.25 * 20 = -114; above 5000 the depth stays
    // at -99.
    struct Case {
        float squaredSpeed, z;
    };
    // 5000 is about 70.7 units a second.
    for (Case c : {Case{0, -119}, Case{1250, -114}, Case{2500, -109}, Case{5000, -99}, Case{20000, -99}})
        EXPECT_FLOAT_EQ(zoom.TargetZ(c.squaredSpeed), c.z) << c.squaredSpeed;
}

namespace {
class RunCamera : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A kinematic body is free of gravity and forces, so the pip rests until a test sets its
        // velocity.
        Write("scenes/Run.yaml", R"(objects:
  - name: Main Camera
    at: [0, 0, -104]
    Camera: {}
    SpeedZoom: {}
    StartCamera: {BlackOverlay: Cover/Fill}
    children:
      - name: Cover
        Canvas: {sortingOrder: 900}
        children:
          - {name: Fill, LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1]}, CanvasImage: {touchable: false}}
  - name: Pip
    Rigidbody2D: {bodyType: Kinematic}
    FlightControlled: {RB2d: .}
  - name: Run
    GameManager: {flightControl: /Pip}
)");
        MakeApp(RegisterGameTypes);
        scene = Scenes::Load("Run");
        Frames(1);
        camera = scene->Find("Main Camera");
        body = scene->Find("Pip")->GetComponent<Rigidbody2D>();
    }
    Scene* scene = nullptr;
    SceneObject* camera = nullptr;
    Rigidbody2D* body = nullptr;
};
}  // namespace

TEST_F(RunCamera, TheCameraEasesBackAtRestAndInWhenFast) {
    Frames(250);  // five seconds at rest
    EXPECT_NEAR(camera->Position().z, -119, 0.05);
    // 80 squared is 6400, beyond the 5000 where the depth levels off, so the camera heads for -99.
    body->SetVelocity({80, 0});
    Frames(25);
    const float halfway = camera->Position().z;
    EXPECT_GT(halfway, -119);
    EXPECT_LT(halfway, -99) << "eased, not jumped";
    Frames(250);
    EXPECT_NEAR(camera->Position().z, -99, 0.05);
}

TEST_F(RunCamera, TheRunsEndLeavesTheStartCoverClear) {
    Frames(100);  // the cover has faded away
    auto* fill = scene->Find("Main Camera/Cover/Fill")->GetComponent<CanvasImage>();
    // The cover must be clear beforehand, or a final alpha of 0 could come from the start fade
    // finishing late.
    ASSERT_EQ(fill->color.a, 0);
    auto* run = scene->Find("Run")->GetComponent<GameManager>();
    run->SetGameState(GameManager::GameStates::GameEnd);
    // Two seconds give a fade begun by the state change time to show.
    Frames(100);
    EXPECT_EQ(fill->color.a, 0) << "the end screens stay in view";
}
