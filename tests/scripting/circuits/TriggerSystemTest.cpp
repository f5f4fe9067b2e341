// Switch circuits: switches fire every piece, pieces fade, turn and slide, and switches recharge.
#include <gtest/gtest.h>

#include "flight/pip/PipFixture.h"
#include "platform/SpriteRenderer.h"
#include "scripting/RegisterScripting.h"
#include "scripting/circuits/TriggerSystem.h"
#include "scripting/circuits/TriggerSystemChild.h"
#include "scripting/circuits/UniversalTrigger.h"

namespace {
// One circuit with each kind of piece, fired either by the pip meeting the near switch or by
// calling Triggered directly. Pieces change over time, so the tests run past the 0.5 s transitions
// before checking end states.
class Circuits : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        // The app made by the base is dropped and built again with the scripting types registered,
        // which the circuit's components need.
        app.reset();
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterScripting();
            RegisterComponent<TestSpecial>("TestSpecial");
        });
    }
    /// A circuit of a switch right below the pip, a far switch, a wall, a turning gate and a slider.
    void Place(const std::string& nearSwitch) {
        // The argument is pasted between the braces of the near switch's component, so it has to
        // be a list of settings parted by commas. An empty one leaves the defaults.
        Fly(R"(  - name: Circuit
    TriggerSystem: {}
    children:
      - name: Near
        at: [0, -12]
        CircleCollider2D: {radius: 3, isTrigger: true}
        UniversalTrigger: {)" +
            nearSwitch + R"(}
        children:
          - {name: Plate, SpriteRenderer: {}}
          - {name: Gauge, active: false, SpriteRenderer: {}}
      - name: Far
        at: [80, 0]
        UniversalTrigger: {}
        children: [{name: Plate, SpriteRenderer: {}}]
      - name: Wall
        at: [30, 0]
        TriggerSystemChild: {targetAlpha: 0.2, transitionFadeTime: 0.5}
        children: [{name: Body, SpriteRenderer: {}, BoxCollider2D: {size: [2, 10]}}]
      - name: Gate
        at: [40, 0]
        rotation: 30
        TriggerSystemChild: {_dissapear: false, _rotate: true, transitionTime: 0.5}
      - name: Slider
        at: [50, 0]
        TriggerSystemChild: {_dissapear: false, _slide: true, targetPosition: [0, 3], transitionSlideTime: 0.5}
        BoxCollider2D: {size: [2, 2]}
)");
        Frames(1);
    }
    SceneObject& Part(const char* name) { return *Find((std::string("Circuit/") + name).c_str()); }
    TriggerSystem& Circuit() { return *Find("Circuit")->GetComponent<TriggerSystem>(); }
    UniversalTrigger& Switch(const char* name) { return *Part(name).GetComponent<UniversalTrigger>(); }
    // Stops the pip once it has met the switch, so it does not fall on while the test waits.
    void Hold() {
        Body().SetVelocity({0, 0});
        Body().gravityScale = 0;
    }
};
}  // namespace

TEST_F(Circuits, ASwitchFlipsEveryPieceAndGoesDark) {
    Place("");
    ASSERT_TRUE(RunUntil([&] { return Switch("Near").IsTriggered; }, 1));
    Hold();
    // 0.6 s, just past the 0.5 s that the fade, the turn and the slide take.
    Frames(30);
    EXPECT_FALSE(Part("Wall/Body").ActiveSelf()) << "the wall lets the pip through";
    EXPECT_NEAR(Part("Wall/Body").GetComponent<SpriteRenderer>()->color.a, 0.2f, 1e-3);
    // The gate is placed at 30 degrees and turns by 90, so it ends at 120.
    EXPECT_NEAR(Part("Gate").LocalEuler().z, 120, 1e-3);
    EXPECT_NEAR(Part("Slider").LocalPosition().y, 3, 1e-3);
    EXPECT_TRUE(Part("Slider").GetComponent<Collider2D>()->Enabled()) << "a slider keeps its collider";
    EXPECT_NEAR(Part("Near/Plate").GetComponent<SpriteRenderer>()->color.a, 0, 1e-3);

    Circuit().Triggered();  // the other switch of the circuit flips them back
    Frames(30);
    EXPECT_TRUE(Part("Wall/Body").ActiveSelf());
    EXPECT_NEAR(Part("Gate").LocalEuler().z, 30, 1e-3);
    EXPECT_NEAR(Part("Slider").LocalPosition().y, 0, 1e-3);
}

TEST_F(Circuits, ARechargingSwitchFiresTheCircuitBackWhenItLightsAgain) {
    Place("ResetAfterTime: true, TimedReset: 3, ResetChildrenAfterReset: true, RechargeGraphic: Gauge");
    ASSERT_TRUE(RunUntil([&] { return Switch("Near").IsTriggered; }, 1));
    Hold();
    // 1 s of the 3 s recharge is one third, so the cutoff has come down from 1 to about 0.67. The
    // tolerance of 0.05 stands for 0.15 s, which covers a few frames of difference in the start.
    Frames(50);  // 1 s into the recharge
    EXPECT_FALSE(Part("Wall/Body").ActiveSelf());
    ASSERT_TRUE(Part("Near/Gauge").ActiveSelf());
    float cutoff = Part("Near/Gauge").GetComponent<SpriteRenderer>()->GetMaterialFloat("_Cutoff");
    EXPECT_NEAR(cutoff, 1 - 1.0f / 3, 0.05f) << "the gauge fills as the recharge goes on";
    // 160 frames since the switch was met are 3.2 s, so the recharge ended about 0.2 s ago. The
    // wall's body is already active then, although its 0.5 s fade back is still running.
    Frames(110);
    EXPECT_FALSE(Switch("Near").IsTriggered) << "lit again";
    EXPECT_FALSE(Part("Near/Gauge").ActiveSelf());
    EXPECT_TRUE(Part("Wall/Body").ActiveSelf()) << "and the pieces flipped back";
}

TEST_F(Circuits, AOneShotPieceNeverReturnsAndAResetRestoresTheStart) {
    Place("");
    Pip().SetFlightState(
        FlightControlled::Flight_States::DisabledAndKinematic);  // only the calls here fire it
    auto& wall = *Part("Wall").GetComponent<TriggerSystemChild>();
    wall.StartActive = false;
    // Both settings are changed on the wall alone. The gate and the slider keep their defaults,
    // which matters for the gate's angle at the end.
    wall.CanBeTriggerdMultipleTimes = false;
    Circuit().Triggered();
    // For an ordinary piece this second call would undo the first, but the wall ignores it once it
    // is on.
    Circuit().Triggered();
    Frames(30);
    EXPECT_TRUE(wall.isActive) << "once on, a one-shot piece stays on";
    // For the wall, isActive means that it has been flipped, so true goes with its body being
    // switched off.
    EXPECT_FALSE(Part("Wall/Body").ActiveSelf());
    Circuit().ResetTriggerSystem();
    // No frame has run since the reset, so the flag, the alpha and the gate's angle checked here
    // are set within the call.
    EXPECT_FALSE(wall.isActive);
    EXPECT_FLOAT_EQ(Part("Wall/Body").GetComponent<SpriteRenderer>()->color.a, 1) << "drawn as authored";
    EXPECT_NEAR(Part("Gate").LocalEuler().z, 30, 1e-3) << "put back at once";
    // 0.7 s lets the gate's 0.5 s turn finish. It ends at 120 degrees because its StartActive was
    // not switched off as the wall's was.
    Frames(35);
    EXPECT_NEAR(Part("Gate").LocalEuler().z, 30 + 90, 1e-3) << "then turned to its reset state, StartActive";
}
