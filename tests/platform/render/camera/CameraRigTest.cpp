// The level camera in a scene: following, shakes by preset, rooms, triggers and the pan and zoom.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/CameraRig2D.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/scene/SceneFixture.h"

namespace {
/// A camera trigger of the game's kind: counts its notifications and samples the distance.
class CountingTrigger : public CameraTrigger {
public:
    static void Describe(Type<CountingTrigger>& type) { type.Base<CameraTrigger>(); }
    int entered = 0, exited = 0;
    float lastDistance = -1;

private:
    // The distance is sampled at the moment of entering, so a test can tell that it is already up
    // to date when the notification comes.
    void EnteredTrigger() override {
        ++entered;
        lastDistance = NormalisedDistance();
    }
    void ExitedTrigger() override { ++exited; }
};

class CameraRigScene : public SceneFixture {
protected:
    // The preset file is opened before the base SetUp, so ContentRoot() is asked while it still
    // has its earlier value. The open stream is read afterwards and its text written among the
    // fixture's own files. With smoothTime 0 the camera reaches its midpoint in a single frame,
    // which lets the tests compare exact positions.
    void SetUp() override {
        // The game's own presets, so that a broken preset file fails here.
        std::ifstream presets(Resources::ContentRoot() + "/data/camera/shakes.yaml");
        SceneFixture::SetUp();
        Write("data/camera/shakes.yaml", std::string(std::istreambuf_iterator<char>(presets), {}));
        Write("scenes/Level.yaml", R"(objects:
  - name: Cam
    at: [0, 0, -100]
    CameraRig2D: {smoothTime: 0}
    CameraTransitions: {fadeSeconds: 0.1, holdSeconds: 0}
    CameraRooms:
      rooms:
        - {centre: [0, 0]}
        - {centre: [500, 40], boundsMin: [400, 0], boundsMax: [700, 200]}
  - name: Pip
    at: [10, 5]
  - name: Friend
    at: [50, 5]
  - name: Zone
    at: [200, 0]
    CountingTrigger: {size: [100, 100], exclusiveFraction: 0.5}
)");
        // CountingTrigger has to be registered before the scene is loaded, because the scene text
        // names it as a component.
        MakeApp([] { RegisterComponent<CountingTrigger>("CountingTrigger"); });
        scene = Scenes::Load("Level");
        cam = scene->Find("Cam");
        rig = cam->GetComponent<CameraRig2D>();
        pip = scene->Find("Pip");
    }
    Vec2 CamAt() const { return {cam->Position().x, cam->Position().y}; }
    Scene* scene = nullptr;
    SceneObject *cam = nullptr, *pip = nullptr;
    CameraRig2D* rig = nullptr;
};
}  // namespace

// Friend has influence 1 across and 0 up, so x is (10 + 50) / 2 = 30 while y is Pip's 5 alone, and
// Friend's offset of 10 up counts for nothing. Once Friend is destroyed, the rig has to drop it
// from its targets without a call to remove it.
TEST_F(CameraRigScene, FollowsTheTargetsMidpointAndForgetsTargetsThatAreGone) {
    ASSERT_EQ(CameraRig2D::Instance(), rig);
    rig->AddTarget(pip, 1, 1, 0, {0, 0});
    rig->AddTarget(scene->Find("Friend"), 1, 0, 0, {0, 10});
    Frames(1);
    EXPECT_EQ(CamAt(), Vec2(30, 5));
    EXPECT_EQ(cam->Position().z, -100) << "the rig keeps its depth";
    scene->Find("Friend")->Destroy();
    Frames(2);
    EXPECT_EQ(CamAt(), Vec2(10, 5));
    EXPECT_EQ(rig->Targets().size(), 1u);
    rig->RemoveAllTargets(0);
    pip->SetPosition({90, 90, 0});
    Frames(1);
    EXPECT_EQ(CamAt(), Vec2(10, 5)) << "no targets: the camera stays";
}

TEST_F(CameraRigScene, PresetShakesMoveTheViewAndLeaveItWhereItWas) {
    rig->AddTarget(pip, 1, 1, 0, {0, 0});
    Frames(1);
    // The camera rests at (10, 5) on Pip, so the distance from that point is the shake alone. It
    // has to exceed 0.5 to prove that the view moved at all.
    rig->Shake("LargeExplosion");
    float furthest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        furthest = std::max(furthest, glm::distance(CamAt(), Vec2(10, 5)));
    }
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 5.0f + 1e-3f) << "within the preset's strength";
    Frames(40);
    EXPECT_EQ(CamAt(), Vec2(10, 5));
    EXPECT_NEAR(cam->LocalEuler().z, 0, 1e-4);

    // The same with no targets: the shake must not walk the camera away.
    rig->RemoveAllTargets(0);
    // With no targets the rig keeps its last position. If a shake's offset were taken into that
    // position, each frame would start from a shifted place and the camera would not come back to
    // (10, 5).
    rig->ConstantShake("Shake_GoingFast");
    Frames(30);
    EXPECT_TRUE(rig->Shaker().ConstantShaking());
    rig->StopConstantShaking(0.3f);
    Frames(20);
    EXPECT_FALSE(rig->Shaker().Shaking());
    EXPECT_NEAR(CamAt().x, 10, 1e-4);
    EXPECT_NEAR(CamAt().y, 5, 1e-4);

    Log::SetQuiet(true);
    // The count is taken before the missing preset is asked for, so only the difference matters.
    // ResetFaults afterwards keeps this deliberate fault from being left in the count.
    const int faults = Log::FaultCount();
    rig->Shake("NoSuchShake");
    Log::SetQuiet(false);
    EXPECT_EQ(Log::FaultCount(), faults + 1) << "a missing preset is a content fault";
    Log::ResetFaults();
}

TEST_F(CameraRigScene, RoomsAreEnteredBehindTheTransitionAndBoundTheView) {
    auto* rooms = cam->GetComponent<CameraRooms>();
    auto* fade = cam->GetComponent<CameraTransitions>();
    // The scene lists two rooms, so index 2 is refused. Entering room 1 only starts the
    // transition: after 0.05 s of the 0.1 s fade the view is partly covered and no room is current
    // yet; two more frames take it past full cover, where the room changes.
    EXPECT_FALSE(rooms->EnterRoom(2));
    ASSERT_TRUE(rooms->EnterRoom(1));
    Frames(1, 0.05);
    EXPECT_EQ(rooms->currentRoom, -1) << "not before the view is covered";
    EXPECT_GT(fade->Overlay().a, 0);
    Frames(2, 0.05);
    EXPECT_EQ(rooms->currentRoom, 1);
    // The room's centre is at x 500 and its left bound at 400, so the camera stands on the centre
    // only while half the view is at most 100 wide. A half width of 120 would put it at 520.
    const float halfWidth = rig->ScreenSize().x / 2;
    EXPECT_NEAR(CamAt().x, std::max(500.0f, 400 + halfWidth), 1e-3) << "the room's bounds hold the view";
    Frames(4, 0.05);
    EXPECT_EQ(fade->Overlay().a, 0);

    fade->SetEnabled(false);  // switched off, a room change is an instant cut
    // No frame is run between the call and the checks, so the room, the position and the bounds
    // must all change inside EnterRoom. Bounds left from room 1 would hold x above 400.
    ASSERT_TRUE(rooms->EnterRoom(0));
    EXPECT_EQ(rooms->currentRoom, 0);
    EXPECT_EQ(CamAt(), Vec2(0, 0)) << "and the old room's bounds are gone";
}

// Zone is 100 wide around x 200, so it reaches from 150 to 250. Pip is the only target, which
// makes the midpoint Pip's own position, and moving Pip carries the midpoint in and out.
TEST_F(CameraRigScene, TriggersFollowTheMidpointWithAnExclusiveCentre) {
    auto* zone = scene->Find("Zone")->GetComponent<CountingTrigger>();
    rig->AddTarget(pip, 1, 1, 0, {0, 0});
    Frames(1);
    EXPECT_FALSE(zone->inside);
    pip->SetPosition({160, 0, 0});  // 40 of the half size 50 from the centre
    Frames(1);
    EXPECT_TRUE(zone->inside);
    EXPECT_EQ(zone->entered, 1);
    EXPECT_NEAR(zone->lastDistance, 0.6f, 1e-4) << "(0.8 - 0.5) / (1 - 0.5)";
    // The offsets are 20 and 10 of a half size of 50, or 0.4 and 0.2. The larger is still below
    // the exclusive 0.5, so the distance is 0.
    pip->SetPosition({220, 10, 0});
    Frames(1);
    EXPECT_EQ(zone->NormalisedDistance(), 0) << "inside the exclusive half";
    pip->SetPosition({400, 0, 0});
    Frames(1);
    EXPECT_EQ(zone->exited, 1);
    // Pip goes back in, making a second entry, so that the switch-off has something to leave. The
    // exit must be told although the midpoint has not moved.
    pip->SetPosition({200, 0, 0});
    Frames(1);
    scene->Find("Zone")->SetActive(false);
    Frames(1);
    EXPECT_EQ(zone->exited, 2) << "switched off while inside counts as leaving";
    EXPECT_EQ(zone->entered, 2);
}

TEST_F(CameraRigScene, WithoutTargetsTriggersFollowTheViewWhereverItIsMoved) {
    // A level's camera is driven by its virtual cameras and the rig pulls nothing.
    auto* zone = scene->Find("Zone")->GetComponent<CountingTrigger>();
    // A target would put the midpoint in place of the view, so the test first makes sure there is
    // none. Position 160 then gives the same 0.6 as a target standing there.
    ASSERT_TRUE(rig->Targets().empty());
    Frames(1);
    EXPECT_FALSE(zone->inside);
    cam->SetPosition({160, 0, -100});
    Frames(1);
    EXPECT_TRUE(zone->inside);
    EXPECT_NEAR(zone->lastDistance, 0.6f, 1e-4);
    cam->SetPosition({400, 0, -100});
    Frames(1);
    EXPECT_FALSE(zone->inside);
    EXPECT_EQ(zone->exited, 1);
}

// The box is 100 by 100 around the origin, and the axis further out decides. {25, 25} is 0.5 on
// both axes, which with an exclusive share of 0.5 gives 0; a straight-line distance of 0.71 would
// not. {0, 40} gives (0.8 - 0.5) / 0.5 = 0.6, and {90, 0} lies outside and is held at 1.
TEST(CameraTriggerDistance, RunsFromZeroInsideTheExclusiveShareToOneAtTheEdge) {
    struct Case {
        Vec2 point;
        float exclusive, expected;
    } cases[] = {
        {{0, 0}, 0, 0},      {{50, 0}, 0, 1},       {{25, 0}, 0, 0.5f},  {{0, -25}, 0, 0.5f},
        {{25, 25}, 0.5f, 0}, {{0, 40}, 0.5f, 0.6f}, {{90, 0}, 0.25f, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CameraTrigger::NormalisedDistance({0, 0}, {100, 100}, c.point, c.exclusive), c.expected,
                    1e-5)
            << c.point.x << "," << c.point.y << " exclusive " << c.exclusive;
}

TEST_F(CameraRigScene, ZoomsToAScreenHeightWithEase) {
    const float before = rig->ScreenHeight();
    rig->SetScreenHeight(before / 2, 1.0f);
    // 25 frames of 0.02 s are half of the one second, so the height is midway between the full and
    // the half height, 0.75 of the first. The next 30 frames pass the end, where it must stay on
    // the target.
    Frames(25, 0.02);
    EXPECT_NEAR(rig->ScreenHeight(), before * 0.75f, before * 0.01f)
        << "half way in time is half way with in-out ease";
    Frames(30, 0.02);
    EXPECT_NEAR(rig->ScreenHeight(), before / 2, 1e-3);
}

TEST_F(CameraRigScene, PanAndZoomFollowTheFingersUntilSwitchedOff) {
    auto* panZoom = cam->AddComponent<CameraPanZoom>();
    Frames(1);
    // Events are only queued here and take effect in a later frame. Without a Frames call between
    // down and move there would be no separate step to see the drag in.
    auto finger = [&](InputEvent::Kind kind, int id, Vec2 at) {
        InputEvent e{kind};
        e.finger = id;
        e.position = at;
        Input::Queue(e);
    };
    const Vec2 start = CamAt();
    finger(InputEvent::Kind::FingerDown, 0, {600, 300});
    Frames(1);
    finger(InputEvent::Kind::FingerMove, 0, {700, 300});
    Frames(1);
    finger(InputEvent::Kind::FingerMove, 0, {800, 300});
    Frames(1);
    EXPECT_LT(CamAt().x, start.x - 1) << "dragging right moves the view left";
    EXPECT_NEAR(CamAt().y, start.y, 1e-3);
    finger(InputEvent::Kind::FingerUp, 0, {800, 300});
    Frames(1);

    const float before = rig->ScreenHeight();
    // The fingers start 200 apart and end 400 apart, moving equally to both sides. The earlier
    // drag was ended with FingerUp first, so finger 0 begins anew here.
    finger(InputEvent::Kind::FingerDown, 0, {500, 300});
    finger(InputEvent::Kind::FingerDown, 1, {700, 300});
    Frames(1);
    finger(InputEvent::Kind::FingerMove, 0, {400, 300});
    finger(InputEvent::Kind::FingerMove, 1, {800, 300});
    Frames(2);
    EXPECT_LT(rig->ScreenHeight(), before) << "fingers apart zoom in";
    EXPECT_GE(rig->ScreenHeight(), panZoom->minHeight);
    finger(InputEvent::Kind::FingerUp, 0, {400, 300});
    finger(InputEvent::Kind::FingerUp, 1, {800, 300});
    Frames(1);

    panZoom->SetEnabled(false);
    // The position is taken after both fingers are lifted and the component is off, so any later
    // change could only come from the new drag.
    const Vec2 held = CamAt();
    finger(InputEvent::Kind::FingerDown, 0, {600, 300});
    Frames(1);
    finger(InputEvent::Kind::FingerMove, 0, {900, 300});
    Frames(2);
    EXPECT_EQ(CamAt(), held) << "switched off, drags leave the camera alone";
}
