// Level switches that react to the pip by themselves: the launch button and the cover zone.
#include <gtest/gtest.h>

#include "flight/pip/PipFixture.h"
#include "flight/pip/PipInput.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "scripting/RegisterScripting.h"
#include "scripting/switches/LaunchButton.h"
#include "scripting/switches/SwitchSceneObject_Trigger.h"

namespace {
// Brings a pip into the trigger of a level switch and checks how the switch reacts while the pip
// stays and after it leaves. PlaceLaunchButton or Fly builds the scene and has to come first;
// Glide and TakeOff then move the pip by hand. `lines` gathers the log output of every level, as a
// cancelled launch is recognised by its message.
class Switches : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        // The app made by the base fixture is dropped before a new one is built that also knows
        // the scripting components.
        app.reset();
        Log::SetQuiet(true);
        Log::SetListener([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterScripting();
            RegisterComponent<TestSpecial>("TestSpecial");
        });
    }
    void TearDown() override {
        PipScene::TearDown();
        Log::SetListener({});
        Log::SetQuiet(false);
    }
    /// A launch button under the falling pip; its press switches Flag off.
    LaunchButton& PlaceLaunchButton() {
        // The solid box has its top at -12 + 1 + 1 = -10. The trigger reaches from -12.5 to -3.5,
        // so a pip resting on the box stays inside it. The `#2` keeps the two keys apart, as a
        // YAML mapping needs unique ones.
        Fly(R"(  - name: Launch
    at: [0, -12]
    BoxCollider2D: {size: [12, 2], offset: [0, 1]}
    BoxCollider2D#2: {isTrigger: true, size: [14, 9], offset: [0, 4]}
    LaunchButton: {mainButton: Cap, launchLight: Lamp, onPress: [{target: /Flag, active: false}]}
    children:
      - {name: Cap, at: [0, 1]}
      - {name: Lamp, SpriteRenderer: {}}
  - name: Flag
)");
        return *Find("Launch")->GetComponent<LaunchButton>();
    }
    /// Moves the pip at `velocity` for `frames`, out of the flight model's hands, then stops it.
    void Glide(Vec2 velocity, int frames) {
        Pip().SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
        Body().SetVelocity(velocity);
        Frames(frames);
        Body().SetVelocity({0, 0});
    }
    // 40 units a second for 0.5 s is 20 units up, well clear of the trigger.
    void TakeOff() { Glide({0, 40}, 25); }
    std::vector<std::string> lines;
};
}  // namespace

TEST_F(Switches, ALaunchButtonPressedFullyRaisesItsEventOnce) {
    LaunchButton& button = PlaceLaunchButton();
    ASSERT_TRUE(RunUntil([&] { return button.isMovingDown; }, 2)) << "the pip comes to rest on it";
    Frames(100);  // 2 s of the 3 s
    EXPECT_TRUE(Find("Flag")->ActiveSelf());
    EXPECT_LT(Find("Launch/Cap")->LocalPosition().y, 1);
    // About 1 s of the press is left, so 1.5 s is a limit with some room.
    EXPECT_TRUE(RunUntil([&] { return !Find("Flag")->ActiveSelf(); }, 1.5f));
    EXPECT_TRUE(button.isDown);
    EXPECT_NEAR(Find("Launch/Cap")->LocalPosition().y, 1 - LaunchButton::kTravel, 1e-3);
}

TEST_F(Switches, TakingOffEarlyCancelsTheLaunch) {
    LaunchButton& button = PlaceLaunchButton();
    ASSERT_TRUE(RunUntil([&] { return button.isMovingDown; }, 2));
    Frames(50);
    TakeOff();
    EXPECT_FALSE(button.isMovingDown);
    EXPECT_TRUE(Find("Flag")->ActiveSelf()) << "never raised";
    // The whole line is compared, so the wording of the message is part of this test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "cancelled launch"), lines.end());
    Frames(15);
    EXPECT_NEAR(Find("Launch/Cap")->LocalPosition().y, 1, 1e-3) << "back up in 0.25 s";
}

TEST_F(Switches, ACoverZoneCountsOnlyAPipWhoseInputIsOn) {
    Fly(R"(  - name: Zone
    at: [0, -12]
    BoxCollider2D: {isTrigger: true, size: [20, 20]}
    SwitchSceneObject_Trigger: {CoverObjects: [Cover], Inactive: "#ffffff4d", SwitchTime: 0.5}
    children:
      - {name: Cover, SpriteRenderer: {}}
)");
    auto& zone = *Find("Zone")->GetComponent<SwitchSceneObject_Trigger>();
    SpriteRenderer& cover = *Find("Zone/Cover")->GetComponent<SpriteRenderer>();
    Pip().pipInput->SetIsActive(false);  // as during a launch
    // 0.4 s at 30 units a second is 12 units down, into a zone whose top edge is at -2.
    Glide({0, -30}, 20);
    Frames(30);
    EXPECT_FALSE(zone._playerIsInTrigger);
    EXPECT_FLOAT_EQ(cover.color.a, 1) << "the covers wait for the pip's input";
    // The pip is already inside when its input comes on, so the zone cannot rely on the moment of
    // entry alone.
    Pip().pipInput->SetIsActive(true);
    Frames(30);
    EXPECT_TRUE(zone._playerIsInTrigger);
    // The alpha 4d is 77 of 255, about 0.302, which is why the tolerance is 0.01. The 0.6 s waited
    // cover the SwitchTime of 0.5 s.
    EXPECT_NEAR(cover.color.a, 0.3f, 1e-2);
    TakeOff();
    Frames(30);
    EXPECT_FALSE(zone._playerIsInTrigger);
    EXPECT_NEAR(cover.color.a, 1, 1e-2);
}
