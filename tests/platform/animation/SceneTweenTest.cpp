// Tweens of scene objects and components, driven by the app's frame.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Components in the three shapes the shortcuts fit.
class Glow : public SceneComponent {
public:
    static void Describe(Type<Glow>& type) { type.FIELD(color).FIELD(radius); }
    Color color = Colors::White;
    float radius = 1;
};
class Panel : public SceneComponent {
public:
    static void Describe(Type<Panel>& type) { type.FIELD(alpha); }
    float alpha = 1;
};
class Bar : public SceneComponent {
public:
    static void Describe(Type<Bar>& type) { type.FIELD(shown); }
    float GetValue() const { return shown; }
    // Clamping makes the setter's work visible: a tween that wrote to the field directly would
    // leave a negative number in it.
    void SetValue(float v) { shown = std::max(v, 0.0f); }
    float shown = 0;
};
/// Blinks its glow once started, as a lamp in a level would.
class Lamp : public SceneComponent {
public:
    static void Describe(Type<Lamp>& type) { type.FIELD(glow).FIELD(blinkTime).FIELD(ease); }
    Ref<Glow> glow;
    float blinkTime = 0.5f;
    Ease ease = Ease::Linear;  // scenes name it

private:
    void OnStart() override {
        // The tween's target is the glow, which may belong to another object. Naming the lamp as
        // owner ties this endless loop to the lamp's life as well; otherwise the glow would go on
        // blinking after the lamp is destroyed.
        Tween(glow).Fade(0, blinkTime).Ease(ease).Loop(Loop::Yoyo).Owner(TweenTargetOf(*this));
    }
};

/// Pushes its object about in OnFrame and notes where it stands in OnAfterFrame.
class Pusher : public SceneComponent {
public:
    static void Describe(Type<Pusher>&) {}
    float seenAfter = 0;

private:
    void OnFrame() override { Object().SetPosition(Vec3(100, 0, 0)); }
    void OnAfterFrame() override { seenAfter = Object().Position().x; }
};

// Gives each test a fresh app with the components above registered, and an object "Pip" that
// carries a glow.
class SceneTweenTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] {
            RegisterComponent<Glow>("Glow");
            RegisterComponent<Panel>("Panel");
            RegisterComponent<Bar>("Bar");
            RegisterComponent<Lamp>("Lamp");
            RegisterComponent<Pusher>("Pusher");
        });
        scene = Scenes::Create("Tweens");
        object = scene->CreateObject("Pip");
        glow = object->AddComponent<Glow>();
    }
    void TearDown() override {
        // The time scale is static and outlives a test, so it is put back here for the tests that
        // slow the game down.
        Time::timeScale = 1;
        SceneFixture::TearDown();
    }

    Scene* scene = nullptr;
    SceneObject* object = nullptr;
    Glow* glow = nullptr;
};
}  // namespace

TEST_F(SceneTweenTest, TheFrameMovesTweensByGameOrRealTime) {
    SceneObject* other = scene->CreateObject("Other");
    Tween(*object).Move(Vec3(10, 0, 0), 1).Ease(Ease::Linear);
    Tween(*other).Move(Vec3(10, 0, 0), 1).Ease(Ease::Linear).IgnoreTimeScale();
    Frames(1);  // the frame they were made in takes no time for them
    Time::timeScale = 0.5f;
    // A frame lasts 0.02 s, so 25 frames are 0.5 s of real time but 0.25 s of game time at half
    // speed. That gives 5 and 2.5 of the 10 units.
    Frames(25);
    EXPECT_NEAR(object->Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(other->Position().x, 5, 1e-3f);

    // Made after the switch: every tween follows real time from then on.
    Tweens::SetIgnoreTimeScaleByDefault(true);
    Tween(*glow).Fade(0, 1).Ease(Ease::Linear);
    // One timeless frame and 25 that count: 0.5 s of real time takes the alpha from 1 to 0.5. On
    // game time it would still be 0.75.
    Frames(26);
    EXPECT_NEAR(glow->color.a, 0.5f, 1e-3f);
}

TEST_F(SceneTweenTest, TweensMoveAfterTheFrameCallbacksAndBeforeTheAfterFrameOnes) {
    auto* pusher = object->AddComponent<Pusher>();
    // The start is taken in the tween's first update, after OnFrame has put the object at 100, so
    // the way runs from 100 to 5 and is at 52.5 halfway. If tweens ran before OnFrame or after
    // OnAfterFrame, the pusher would note 100 instead.
    Tween(*object).MoveX(5, 1).Ease(Ease::Linear);
    Frames(1);
    Frames(25);
    // Halfway from where OnFrame put it, and OnFrame loses to the tween each frame.
    EXPECT_NEAR(pusher->seenAfter, 100 + (5 - 100) * 0.5f, 1e-3f);
}

TEST_F(SceneTweenTest, TheTransformAndEachComponentAreSeparateTargets) {
    Tween(*object).Scale(2, 1);
    Tween(*glow).Color(Colors::Black, 1);
    Frames(2);
    EXPECT_TRUE(Tweens::HasTweens(*object));
    // The glow sits on the same object, yet killing its tweens with completion ends one tween and
    // leaves the object's scaling alone.
    EXPECT_EQ(Tweens::Kill(Ref<Glow>(glow), true), 1);
    EXPECT_EQ(glow->color, Colors::Black);
    EXPECT_TRUE(Tweens::HasTweens(*object));
    EXPECT_FALSE(Tweens::HasTweens(*glow));
    EXPECT_EQ(Tweens::Kill(*object), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SceneTweenTest, ShortcutsFitFieldsAndAccessors) {
    auto* panel = object->AddComponent<Panel>();
    auto* bar = object->AddComponent<Bar>();
    glow->color = Color(1, 0, 0, 1);
    Tween(*glow).Fade(0.5f, 1).Ease(Ease::Linear);
    Tween(*panel).Fade(0, 1).Ease(Ease::Linear);
    // Halfway from 0 to -2 the setter is handed -1 and stores 0.
    Tween(*bar).Value(-2, 1).Ease(Ease::Linear);  // through the setter, which clamps
    Tween(*glow).Field(&Glow::radius).To(3, 1).Ease(Ease::Linear);
    Frames(1);
    Frames(25);
    EXPECT_NEAR(glow->color.a, 0.75f, 1e-3f);
    EXPECT_EQ(glow->color.r, 1);  // a fade leaves the colour alone
    EXPECT_NEAR(panel->alpha, 0.5f, 1e-3f);
    EXPECT_EQ(bar->shown, 0);
    EXPECT_NEAR(glow->radius, 2, 1e-3f);
}

// All three cases start at 350 degrees. Short goes 20 forward to reach 10 and passes 360; AsGiven
// goes 340 back and passes 180; By adds 20 and passes 360. The angle reads back as 360, not
// wrapped to 0.
TEST_F(SceneTweenTest, RotationsTurnTheShortWayTheFullWayOrBy) {
    struct Case {
        TurnMode mode;
        float to;
        float halfway;
    };
    for (Case c :
         {Case{TurnMode::Short, 10, 360}, Case{TurnMode::AsGiven, 10, 180}, Case{TurnMode::By, 20, 360}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The previous case stops halfway, so its tween is still alive and would turn the object
        // along with the new one.
        Tweens::Kill(*object);
        object->SetLocalEuler(Vec3(0, 0, 350));
        Tween(*object).LocalRotate(Vec3(0, 0, c.to), 1, c.mode).Ease(Ease::Linear);
        Frames(1);
        Frames(25);
        EXPECT_NEAR(object->LocalEuler().z, c.halfway, 1e-2f);
    }
}

TEST_F(SceneTweenTest, APathCanTurnTheObjectToFaceItsWay) {
    // The object's own position is the first point, so the path is 20 units long and runs at 10 a
    // second. After 0.5 s it is on the first leg, facing 0 degrees; after 1.5 s it is 5 units up
    // the second, facing 90.
    Tween(*object).Path({Vec3(10, 0, 0), Vec3(10, 10, 0)}, 2, PathShape::Linear, true).Ease(Ease::Linear);
    Frames(1);
    Frames(25);
    EXPECT_NEAR(object->Euler().z, 0, 1e-2f);
    Frames(50);
    EXPECT_NEAR(object->Euler().z, 90, 1e-2f);
    EXPECT_NEAR(object->Position().y, 5, 1e-2f);
}

TEST_F(SceneTweenTest, TweensDieWithTheirObjectOrTheirOwner) {
    SceneObject* lampObject = scene->CreateObject("Lamp");
    auto* lamp = lampObject->AddComponent<Lamp>();
    // The reference has to be set before the first frame: OnStart tweens it, and tweening an empty
    // reference throws.
    lamp->glow = glow;
    Frames(10);
    EXPECT_TRUE(Tweens::HasTweens(*glow));
    lampObject->Destroy();  // the lamp that started the blink goes; the glow stays
    Frames(2);
    EXPECT_FALSE(Tweens::HasTweens(*glow));

    Tween(*object).Move(Vec3(5, 0, 0), 1);
    Tween(*glow).Fade(0, 1);
    Frames(2);
    // Exactly two also shows that nothing of the lamp's blink is left over.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    // Destroying the object takes its components along, so the glow's fade must end together with
    // the move.
    object->Destroy();
    Frames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SceneTweenTest, AnEmptyRefThrowsWhenTweenedAndKillsNothing) {
    Ref<Glow> gone;
    EXPECT_THROW(Tween(gone), EmptyReference);
    EXPECT_EQ(Tweens::Kill(gone, true), 0);
}

TEST_F(SceneTweenTest, AFaultInACallbackIsLoggedWithTheTargetsPathAndTheGameGoesOn) {
    Log::SetQuiet(true);
    // The count below is exact, so faults noted earlier must not be part of it.
    Log::ResetFaults();
    Tween(*glow).Fade(0, 0.1f).OnComplete([] { throw EmptyReference("use of an empty reference"); });
    Tween(*object).Move(Vec3(1, 0, 0), 0.1f);
    Frames(10);
    Log::SetQuiet(false);
    EXPECT_EQ(Log::FaultCount(), 1);
    EXPECT_NE(Log::FirstFault().find("/Pip"), std::string::npos);
    EXPECT_EQ(object->Position().x, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Threat names no ease and is halfway along its path at half its time, so the component runs
// evenly by default, where a tween made in code eases with OutQuad. With speedBased, duration
// holds units per second: 20 units at 5 take 4 s.
TEST_F(SceneTweenTest, AnAuthoredPathWaitsUntilPlayedWhenAskedTo) {
    Write("scenes/Chase.yaml", R"(objects:
  - name: Threat
    at: [0, 0]
    TweenPath: {points: [[10, 0, 0], [10, 10, 0]], duration: 5, speedBased: true, playOnStart: false}
  - name: Drifter
    at: [1, 1]
    TweenPath: {points: [[2, 0, 0]], duration: 0.5, relative: true, ease: OutQuad, loops: 2, loopKind: Yoyo}
)");
    Scene* chase = Scenes::Load("Chase");
    SceneObject* threat = chase->Find("Threat");
    SceneObject* drifter = chase->Find("Drifter");
    // Drifter needs two loops of 0.5 s, which is 50 frames. Its point is relative, so it goes from
    // x 1 to 3 and back.
    Frames(60);
    EXPECT_EQ(threat->Position(), Vec3(0, 0, 0));
    EXPECT_NEAR(drifter->Position().x, 1, 1e-3f);  // there and back
    threat->GetComponent<TweenPath>()->Play();
    Frames(1);
    Frames(100);  // 20 units at 5 a second: halfway after 2 s
    EXPECT_NEAR(threat->Position().x, 10, 1e-2f);
    EXPECT_NEAR(threat->Position().y, 0, 1e-2f);
    // The path ends after 200 frames that count; the extra one absorbs rounding in the summed
    // frame times.
    Frames(101);
    EXPECT_NEAR(threat->Position().y, 10, 1e-3f);
    EXPECT_FALSE(threat->GetComponent<TweenPath>()->IsPlaying());
}
