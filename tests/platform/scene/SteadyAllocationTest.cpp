// What steady play does again and again - start a routine, play a tween, lay a changed counter out -
// allocates nothing once it has been done once.
#include "AllocationCounter.h"
#include "SceneFixture.h"
#include "platform/TweenAnimation.h"
#include "platform/text/FontFamily.h"
#include "platform/text/TextLayout.h"

namespace {

#define SKIP_UNLESS_COUNTING() \
    if (!AllocationCounter::Counting()) GTEST_SKIP() << "allocations are not counted in this build"

/// Heap allocations on this thread while `work` runs.
template <class Work>
uint64_t Allocations(Work&& work) {
    const uint64_t before = AllocationCounter::ThisThread();
    work();
    return AllocationCounter::ThisThread() - before;
}

/// A dust-like effect: a short routine that waits, runs a nested one, and is started again later.
class Flicker : public SceneComponent {
public:
    static void Describe(Type<Flicker>&) {}
    int lit = 0;
    ResumableRoutine Light() {
        co_await Seconds(0.05f);
        co_await Step();
        ++lit;
    }

private:
    ResumableRoutine Step() { co_await NextFrame(); }
};

class SteadyAllocation : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] { RegisterComponent<Flicker>("Flicker"); });
        Write("scenes/Test.yaml", "objects:\n  - {name: F, Flicker: {}}\n");
        flicker = Scenes::Load("Test")->Find("F")->GetComponent<Flicker>();
        Frames(2);
    }
    Flicker* flicker = nullptr;
};

TEST_F(SteadyAllocation, ARoutineStartedAgainAllocatesNothing) {
    SKIP_UNLESS_COUNTING();
    auto once = [&] {
        flicker->StartRoutine(flicker->Light());
        Frames(5);
    };
    once();
    ASSERT_EQ(flicker->lit, 1);
    EXPECT_EQ(Allocations(once), 0u);
    EXPECT_EQ(flicker->lit, 2) << "the second run went to its end";
    // One stopped half-way gives its frame back as well.
    flicker->StartRoutine(flicker->Light()).Stop();
    EXPECT_EQ(Allocations(once), 0u);
}

TEST_F(SteadyAllocation, ATweenPlayedAgainAllocatesNothing) {
    SKIP_UNLESS_COUNTING();
    SceneObject& target = flicker->Object();
    auto once = [&] {
        Tween(target).ShakePosition(0.2f, Vec3(1, 1, 0), 10, 90);
        Tween(target).PunchScale(Vec3(0.3f), 0.2f, 2, 1);
        Frames(15);
    };
    once();
    EXPECT_EQ(Allocations(once), 0u);
    EXPECT_EQ(target.Position(), Vec3(0)) << "the shake played to its end";
}

TEST_F(SteadyAllocation, TheFirstRoutineAndTweenOfAKindAllocateNothing) {
    SKIP_UNLESS_COUNTING();
    SceneObject& target = flicker->Object();
    EXPECT_EQ(Allocations([&] {
                  flicker->StartRoutine(flicker->Light());
                  Tween(target).PunchScale(Vec3(0.3f), 0.2f, 2, 1);
                  Frames(15);
              }),
              0u);
    EXPECT_EQ(flicker->lit, 1);
    EXPECT_EQ(target.LocalScale(), Vec3(1)) << "the punch played to its end";
}

TEST_F(SteadyAllocation, AnObjectWithACollidersDestroyedInPlayAllocatesNothing) {
    SKIP_UNLESS_COUNTING();
    Write("scenes/Props.yaml", R"(objects:
  - {name: Crate, at: [0, 0], BoxCollider2D: {size: [2, 2]}}
  - {name: Gem, at: [5, 0], Rigidbody2D: {bodyType: Kinematic}, CircleCollider2D: {isTrigger: true}}
  - {name: Post, at: [9, 0], BoxCollider2D: {size: [1, 4]}}
)");
    Scene* props = Scenes::Load("Props", SceneLoadMode::Add);
    Frames(3);
    // The first destructions of the run: the lists they pass through have their room already.
    EXPECT_EQ(Allocations([&] {
                  props->Find("Gem")->Destroy();
                  Frames(2);
                  props->Find("Crate")->Destroy();
                  Frames(2);
              }),
              0u);
    EXPECT_EQ(props->Find("Gem"), nullptr);
    EXPECT_NE(props->Find("Post"), nullptr);
}

TEST(SteadyText, ACounterLaidOutAgainAllocatesNothing) {
    SKIP_UNLESS_COUNTING();
    FontFamily* fonts = FontFamily::Default();
    ASSERT_TRUE(fonts) << "the Quicksand font is not installed";
    TextLayout layout;
    TextLayoutSettings settings;
    settings.box = {0, 0, 200, 40};
    auto text = [](int n) {
        return fmt::format("<b><color=#ffcc00>{}</color></b> / <size=80%>12</size>", n);
    };
    // Every digit once, so that the glyphs are made and the buffers have grown.
    for (int n = 0; n < 10; ++n) layout.Build(text(n), settings, *fonts);
    const std::string later = text(7), again = text(8);
    EXPECT_EQ(Allocations([&] {
                  layout.Build(later, settings, *fonts);
                  layout.Build(again, settings, *fonts);
              }),
              0u);
    EXPECT_EQ(layout.Result().characters, int(std::string_view("8 / 12").size()));
}

TEST(SteadyText, ATextOfKnownGlyphsShownForTheFirstTimeAllocatesNothing) {
    SKIP_UNLESS_COUNTING();
    FontFamily* fonts = FontFamily::Default();
    ASSERT_TRUE(fonts) << "the Quicksand font is not installed";
    TextLayoutSettings settings;
    settings.box = {0, 0, 400, 40};
    // The glyphs are made, but no layout has met these pairs of letters, nor drawn as many.
    TextLayout warm;
    warm.Build("A w a y T o Y e l", settings, *fonts);
    TextLayout fresh;
    fresh.Build("a b c d e f g h", settings, *fonts);
    const std::string later = "Away To Yellow";
    EXPECT_EQ(Allocations([&] { fresh.Build(later, settings, *fonts); }), 0u);
    EXPECT_EQ(fresh.Result().characters, int(later.size()));
    EXPECT_EQ(fresh.Result().quads.size(), later.size() - 2) << "a quad for each letter, none for spaces";
}

}  // namespace
