/*
 * Loads a small scene, steps it frame by frame and checks how an Animator moves its targets and
 * calls actions by name. Open() must run before a test touches intro or ship, since it is what
 * fills them from the loaded scene. Event calls reach the Recorder on Ship, and Pokes() counts
 * what that leaves in the journal.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/ContentCheck.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/TestComponents.h"

namespace {
class AnimatorTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Journal().clear();
        MakeApp(RegisterTestComponents);
    }
    // The text becomes the value of the Animator key, so it must be a YAML flow mapping whose
    // later lines are indented deeper than that key.
    void Open(const std::string& animator) {
        Write("scenes/Test.yaml", R"(objects:
  - name: Intro
    Animator: )" + animator + R"(
    children:
      - name: Ship
        Recorder: {label: ship}
)");
        Scene* scene = Scenes::Load("Test");
        intro = scene->Find("Intro")->GetComponent<Animator>();
        ship = scene->Find("Intro/Ship");
    }
    long Pokes() const { return std::count(Journal().begin(), Journal().end(), "ship.Poke"); }

    Animator* intro = nullptr;
    SceneObject* ship = nullptr;
};

const char* const Flight = R"({startClip: fly, parameters: {SpeedMultiplyer: 1}, clips: [
      {name: fly, speedParameter: SpeedMultiplyer,
       curves: [{target: Ship, position: [{time: 0, value: [0, 0, 0]}, {time: 2, value: [20, 0, 0]}]}],
       events: [{time: 2, target: Ship, call: Recorder.Poke}]},
      {name: hop, duration: 1, events: [{time: 0.5, call: Animator.Play, args: [fly]}]}]})";
}  // namespace

TEST_F(AnimatorTest, ParametersSpeedClipsAndEventsCallByName) {
    Open(Flight);
    // A frame is 0.02 s, so 25 frames reach 0.5 s of the 2 s move: 20 * 0.5 / 2 = 5.
    Frames(25);
    EXPECT_NEAR(ship->LocalPosition().x, 5, 0.1f);
    intro->SetParameter("SpeedMultiplyer", 20);
    EXPECT_EQ(intro->Parameter("SpeedMultiplyer"), 20);
    EXPECT_EQ(intro->Parameter("Unset"), 0);
    Frames(5);  // 0.1 s at twenty times: past the end
    EXPECT_FALSE(intro->playing);
    EXPECT_NEAR(ship->LocalPosition().x, 20, 1e-3f);
    EXPECT_EQ(Pokes(), 1);
    Frames(5);
    EXPECT_EQ(Pokes(), 1);
}

TEST_F(AnimatorTest, AnEventMayStartAnotherClip) {
    Open(Flight);
    intro->SetParameter("SpeedMultiplyer", 1);
    ASSERT_TRUE(intro->Play("hop"));
    EXPECT_FALSE(intro->Play("nothing"));
    // 30 frames are 0.6 s: hop's event at 0.5 starts fly, which has then run for about 0.1 s. Time
    // carried over from hop would be near 0.6 and break the bound below.
    Frames(30);
    EXPECT_EQ(intro->clip, "fly");
    EXPECT_LT(intro->time, 0.2f);
    EXPECT_NEAR(ship->LocalPosition().x, intro->time * 10, 1e-3f);
}

TEST_F(AnimatorTest, ContentCheckReportsUnknownCalls) {
    Log::SetQuiet(true);
    Open("{clips: [{name: a, events: [{time: 1, call: Nobody.Poke}]}]}");
    Log::SetQuiet(false);
    std::vector<std::string> problems = ContentCheck::Run();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("there is no action 'Nobody.Poke'"), std::string::npos) << problems[0];
}
