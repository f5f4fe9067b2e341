// Gestures from real queued touches in a running app, with the object under a tap.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/TouchGestures.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Feeds single-finger touches to a running app one frame at a time and checks the gestures that
// come out. While enabled, the listener is subscribed to three static events, and it appends what
// it hears to one vector, so taps and drags stay in order of arrival and later steps index past
// earlier ones. The fixture registers the component type, then loads the scene that names it, and
// keeps plain pointers into that scene for the tests.
class Listener : public SceneComponent {
public:
    static void Describe(Type<Listener>&) {}
    std::vector<Gesture> heard;
    void Heard(const Gesture& g) { heard.push_back(g); }

private:
    void OnEnabled() override {
        TouchGestures::OnTap.Add(this, &Listener::Heard);
        TouchGestures::OnDragStart.Add(this, &Listener::Heard);
        TouchGestures::OnDragEnd.Add(this, &Listener::Heard);
    }
    // Mirrors OnEnabled with the same object and method pairs. The events are static, so a
    // subscription left behind would go on reaching this component after it is switched off.
    void OnDisabled() override {
        TouchGestures::OnTap.Remove(this, &Listener::Heard);
        TouchGestures::OnDragStart.Remove(this, &Listener::Heard);
        TouchGestures::OnDragEnd.Remove(this, &Listener::Heard);
    }
};

class Gestures : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("scenes/Town.yaml", R"(objects:
  - name: Ears
    Listener: {}
  - name: Pip
    at: [100, 100]
    tags: [Player]
    CircleCollider2D: {radius: 20}
)");
        MakeApp([] { RegisterComponent<Listener>("Listener"); });
        scene = Scenes::Load("Town");
        ears = scene->Find("Ears")->GetComponent<Listener>();
        Frames(1);
    }
    // Each event gets a frame of its own, so a press and its release are never handled together.
    // The finger number stays 0, which makes successive calls one touch.
    void Finger(InputEvent::Kind kind, Vec2 at) {
        InputEvent e{kind};
        e.finger = 0;
        e.position = at;
        Input::Queue(e);
        Frames(1);
    }
    Scene* scene = nullptr;
    Listener* ears = nullptr;
};
}  // namespace

TEST_F(Gestures, ATapNamesTheObjectUnderItAndADragReachesEveryListener) {
    // 5 off on each axis from Pip's centre at (100, 100), so about 7.1 away and well within the
    // radius of 20.
    Finger(InputEvent::Kind::FingerDown, {105, 95});
    Finger(InputEvent::Kind::FingerUp, {105, 95});
    ASSERT_EQ(ears->heard.size(), 1u);
    EXPECT_EQ(ears->heard[0].kind, GestureKind::Tap);
    EXPECT_EQ(ears->heard[0].touchCount, 1);
    EXPECT_EQ(ears->heard[0].picked.Get(), scene->Find("Pip"));

    Finger(InputEvent::Kind::FingerDown, {400, 300});
    Finger(InputEvent::Kind::FingerUp, {400, 300});
    ASSERT_EQ(ears->heard.size(), 2u);
    EXPECT_FALSE(ears->heard[1].picked) << "nothing there";

    // The finger travels 100 across before it lifts, which must give a start and an end but no
    // third tap.
    Finger(InputEvent::Kind::FingerDown, {200, 200});
    Finger(InputEvent::Kind::FingerMove, {300, 200});
    Finger(InputEvent::Kind::FingerUp, {300, 200});
    ASSERT_EQ(ears->heard.size(), 4u);
    EXPECT_EQ(ears->heard[2].kind, GestureKind::DragStart);
    EXPECT_EQ(ears->heard[3].kind, GestureKind::DragEnd);
    EXPECT_EQ(TouchGestures::taps, 2);

    scene->Find("Ears")->SetActive(false);
    Finger(InputEvent::Kind::FingerDown, {105, 95});
    Finger(InputEvent::Kind::FingerUp, {105, 95});
    EXPECT_EQ(ears->heard.size(), 4u) << "a switched-off listener hears nothing";
}

TEST_F(Gestures, WorldPointsLieOnThePlaneTheMainCameraShows) {
    Write("scenes/Seen.yaml", R"(objects:
  - name: Eye
    at: [30, 20, -100]
    Camera: {fieldOfView: 60}
)");
    // Add keeps Town loaded, so ears stays valid and still hears the tap at the end of this test.
    Scenes::Load("Seen", SceneLoadMode::Add);
    Frames(1);
    // The eye is 100 in front of the plane z = 0, so the middle of the screen lands on its own x
    // and y, (30, 20).
    const Vec3 centre = TouchGestures::ScreenToWorld({Screen::width / 2.0f, Screen::height / 2.0f});
    EXPECT_NEAR(centre.x, 30, 1e-3);
    EXPECT_NEAR(centre.y, 20, 1e-3);
    EXPECT_NEAR(centre.z, 0, 1e-3);
    // The top of the screen is half the view's height up: 100 x tan(30 degrees).
    const Vec3 top = TouchGestures::ScreenToWorld({Screen::width / 2.0f, float(Screen::height)});
    EXPECT_NEAR(top.y, 20 + 100 * std::tan(glm::radians(30.0f)), 1e-2);

    Finger(InputEvent::Kind::FingerDown, {Screen::width / 2.0f, Screen::height / 2.0f});
    Finger(InputEvent::Kind::FingerUp, {Screen::width / 2.0f, Screen::height / 2.0f});
    ASSERT_FALSE(ears->heard.empty());
    EXPECT_NEAR(ears->heard.back().worldPosition.x, 30, 1e-3);
}
