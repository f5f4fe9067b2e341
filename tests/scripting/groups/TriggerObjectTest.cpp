// Buttons of the trigger groups: the touch of the flying pip, the reset modes, and the group's
// buttons moving together.
#include <gtest/gtest.h>

#include "flight/pip/PipFixture.h"
#include "scripting/RegisterScripting.h"
#include "scripting/groups/TriggerGroupManager.h"
#include "scripting/groups/TriggerObject.h"

namespace {
using State = TriggerObject::TriState;
using Mode = TriggerObject::MyListenerReset;

class Buttons : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        app.reset();
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterScripting();
            RegisterComponent<TestSpecial>("TestSpecial");
        });
    }
    /// Two buttons of group 0 in `mode`, one right below the falling pip and one far off.
    void Place(const char* mode, float resetTime = 0.1f) {
        std::string button = R"(      - name: {0}
        at: [{1}, -12]
        CircleCollider2D: {{radius: 3, isTrigger: true}}
        TriggerObject: {{_Type: Button, _ResetMode: {2}, _ResetTime: {3}, _UseCollider: Own,
                        ObjectGroupList: [{{MyGroupNum: 0}}]}}
        children:
          - name: Lens
            SpriteRenderer: {{}}
)";
        Fly("  - name: Groups\n    TriggerGroupManager: {GroupList: [{GroupName: Door}]}\n    children:\n" +
            fmt::format(fmt::runtime(button), "Near", 0, mode, resetTime) +
            fmt::format(fmt::runtime(button), "Far", 60, mode, resetTime));
        groups = Find("Groups")->GetComponent<TriggerGroupManager>();
        groups->InitAllGroups();
        groups->ResetTriggerGroups();
    }
    TriggerObject& Button(const char* name) {
        return *Scenes::Find("Test")->Find(std::string("Groups/") + name)->GetComponent<TriggerObject>();
    }
    bool On() const { return groups->IsOn(0); }
    /// Holds the pip still where it is.
    void Hold() {
        Body().SetVelocity({0, 0});
        Body().gravityScale = 0;
    }
    /// Flies the pip up out of the buttons, to where nothing is, and holds it there.
    void Leave() {
        Body().gravityScale = 0;
        Body().SetVelocity({0, 40});
        Frames(25);
        Hold();
    }
    TriggerGroupManager* groups = nullptr;
};
}  // namespace

TEST_F(Buttons, TheFlyingPipTogglesTheGroupAndEveryButtonOfItGoesAlong) {
    Place("Switch");
    ASSERT_TRUE(RunUntil([&] { return On(); }, 1)) << "the pip falls into the near button";
    Hold();
    Frames(10);
    EXPECT_EQ(Button("Near")._CurrentState, State::activated);
    EXPECT_EQ(Button("Far")._CurrentState, State::activated) << "the far one, untouched, shows the group too";
    EXPECT_FALSE(Button("Near").CanTrigger) << "disarmed until 2 s after leaving";
}

TEST_F(Buttons, OnlyAPipInFlightPresses) {
    Place("Switch");
    Pip().SetFlightState(FlightControlled::Flight_States::DisabledNotKinematic);
    Frames(60);
    EXPECT_LT(Find("Pip")->Position().y, -7) << "it fell into the button";
    EXPECT_FALSE(On());
}

TEST_F(Buttons, EachResetModeSwitchesTheGroupOffInItsOwnWay) {
    // After a press and 1 s held inside, then after leaving and 3 s more.
    struct Case {
        const char* mode;
        bool onWhileInside, onAfterLeaving;
    };
    const Case cases[] = {
        {"NoReset", true, true},
        {"Timed", false, false},  // 0.1 s after activated, itself 0.1 s after the press
        {"Switch", true, true},
        {"OnPressed", true, false},
    };
    for (const Case& c : cases) {
        Place(c.mode);
        ASSERT_TRUE(RunUntil([&] { return On(); }, 1)) << c.mode;
        Hold();
        Frames(50);
        EXPECT_EQ(On(), c.onWhileInside) << c.mode;
        Leave();
        Frames(150);
        EXPECT_EQ(On(), c.onAfterLeaving) << c.mode;
        EXPECT_TRUE(Button("Near").CanTrigger) << c.mode << ": armed again 2 s after leaving";
    }
}

TEST_F(Buttons, ASwitchButtonIsPressedOffOnlyAfterTheRearm) {
    Place("Switch");
    ASSERT_TRUE(RunUntil([&] { return On(); }, 1));
    Frames(5);
    Leave();
    Frames(10);
    Body().SetBodyPosition({0, -12});  // straight back in, before the rearm
    Frames(10);
    EXPECT_TRUE(On());
    Leave();
    Frames(110);
    Body().gravityScale = 1;
    Body().SetBodyPosition({0, -4});
    EXPECT_TRUE(RunUntil([&] { return !On(); }, 1)) << "armed again, the second press switches it off";
}

TEST_F(Buttons, ATimedButtonHoldsItsGroupForItsResetTime) {
    Place("Timed", 1);
    ASSERT_TRUE(RunUntil([&] { return On(); }, 1));
    Hold();
    Frames(45);  // 0.9 s: activated at 0.1 s, off at 1.1 s
    EXPECT_TRUE(On());
    Frames(15);
    EXPECT_FALSE(On());
    Frames(10);
    EXPECT_EQ(Button("Far")._CurrentState, State::idle);
}
