// The toxic bubble's whole cycle, its quick burst, and the environment switch that hides it.
#include "flight/hazards/EnvironmentToxicManager.h"
#include "flight/hazards/GP_GroundBubble.h"
#include "flight/hazards/GP_ToxicBubble.h"
#include "flight/hazards/HazardFixture.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"

using B = GP_ToxicBubble::States;

namespace {
// A bubble at the origin with an outer trigger of radius 3, a lethal core, and a burst of 0.4 s.
constexpr const char* kBubble =
    "  - name: Bubble\n"
    "    CircleCollider2D: {radius: 3, isTrigger: true}\n"
    "    GP_ToxicBubble: {DeathCenter: Core, ParticlesToTrigger: Swell,\n"
    "                     ParticlesToExplode: Burst, TimeToBloat: 0.5,\n"
    "                     ReactivationTime: 0.3, TimeToReactivate: 0.5}\n"
    "    children:\n"
    "      - name: Look\n"
    "        SpriteRenderer: {}\n"
    "      - name: Core\n"
    "        tags: [Obstacle]\n"
    "        CircleCollider2D: {radius: 1}\n"
    "      - name: Swell\n"
    "        ParticleSystem: {playOnAwake: false}\n"
    "      - name: Burst\n"
    "        ParticleSystem: {playOnAwake: false, looping: false, duration: 0.4}\n";

// Loads the bubble at the origin and a ground bubble at x = 50, far enough apart for the probe to
// touch one without the other. Tests push the bubble through its states with SwitchState or by
// moving the probe in, then wait for a state with RunUntil. Times in the scene text are tenths of
// a second, and a frame is 0.02 s, so MoveProbe's two frames use up 0.04 s of whatever is running.
class Bubble : public HazardScene {
protected:
    void SetUp() override {
        HazardScene::SetUp();
        Load(std::string(kBubble) +
             "  - name: Vent\n"
             "    at: [50, 0]\n"
             "    CircleCollider2D: {radius: 2, isTrigger: true}\n"
             "    GP_GroundBubble: {_target: /Vent/Top, UpTime: 0.3, TimeToUp: 0.2}\n"
             "    children:\n"
             "      - {name: Top, at: [0, 10]}\n");
        bubble = Find("Bubble")->GetComponent<GP_ToxicBubble>();
    }
    // The core carries the Obstacle tag, and the bubble makes itself deadly or harmless by
    // switching that child on and off.
    bool Lethal() { return Find("Bubble")->Find("Core")->ActiveSelf(); }
    // Runs frames until the bubble is in `state`, at most `seconds`; false if it never gets there.
    bool RunUntil(B state, float seconds) {
        // The division is cut to a whole number, and the added one makes up for what the cut
        // loses: 1 s gives about 51 frames.
        for (int i = 0; i < int(seconds / 0.02f) + 1; ++i) {
            // Looked at before the frame runs, so a state already reached costs no time.
            if (bubble->_currentState == state) return true;
            Frames(1);
        }
        // The loop ends on a frame, so the state it led to still has to be checked.
        return bubble->_currentState == state;
    }
    GP_ToxicBubble* bubble = nullptr;
};
}  // namespace

TEST_F(Bubble, WholeCycleRegrowWaitSwellBurstAndRegrowAgain) {
    EXPECT_EQ(bubble->_currentState, B::Exploded) << "inert until switched";
    EXPECT_FALSE(Lethal());
    MoveProbe({0, 0});
    EXPECT_EQ(bubble->_currentState, B::Exploded) << "an inert bubble ignores the pip";
    // Takes the probe out again, because a later move to the origin counts as an entry only if it
    // starts from outside.
    MoveProbe({-100, 0});

    bubble->SwitchState(B::Enable);
    EXPECT_FALSE(Lethal()) << "not lethal while it regrows";
    MoveProbe({0, 0});
    EXPECT_EQ(bubble->_currentState, B::Enable) << "a regrowing bubble is not triggered";
    MoveProbe({-100, 0});
    ASSERT_TRUE(RunUntil(B::Waiting, 1));
    EXPECT_TRUE(Lethal());

    MoveProbe({0, 0});
    EXPECT_EQ(bubble->_currentState, B::Triggered);
    EXPECT_TRUE(bubble->ParticlesToTrigger->emissionEnabled) << "its particles run while it swells";
    // The limit of 1 s is twice TimeToBloat.
    ASSERT_TRUE(RunUntil(B::Exploded, 1));
    EXPECT_FALSE(bubble->ParticlesToTrigger->emissionEnabled);
    // A quarter of the 0.4 s burst is 0.1 s, or five frames. RunUntil stops as soon as the state
    // changes, so this check falls inside that time.
    EXPECT_TRUE(Lethal()) << "the core stays lethal for the first quarter of the burst";
    // Moves the probe away so that the regrown bubble is not set off at once. With the ten frames
    // below, 0.24 s pass: beyond the lethal 0.1 s, but short of the regrowth.
    MoveProbe({-100, 0});
    Frames(10);
    EXPECT_FALSE(Lethal());
    // Burst and wait add up to 0.4 + 0.5 = 0.9 s, within the limit of 1.5 s.
    ASSERT_TRUE(RunUntil(B::Enable, 1.5f)) << "regrows after the burst and TimeToReactivate";
    ASSERT_TRUE(RunUntil(B::Waiting, 1));
    EXPECT_NEAR(bubble->sp->Object().LocalScale().x, bubble->startScale.x, 0.3f);
}

TEST_F(Bubble, ReEntryRulesNoRegrowthAtZeroAndAHiddenBubbleIsNotRevived) {
    bubble->SwitchState(B::Enable);
    ASSERT_TRUE(RunUntil(B::Waiting, 1));
    bubble->SwitchState(B::Waiting);  // the same state: nothing happens
    EXPECT_EQ(bubble->_currentState, B::Waiting);

    // Zero means no regrowth, not an immediate one. It is set before the burst, and the 2 s that
    // follow are more than twice the 0.9 s a normal regrowth takes to begin.
    bubble->TimeToReactivate = 0;
    bubble->SwitchState(B::Exploded);
    Frames(100);
    EXPECT_EQ(bubble->_currentState, B::Exploded) << "never grows back";

    bubble->TimeToReactivate = 0.5f;
    // A bubble that will not grow back by itself can still be revived by a direct switch.
    bubble->SwitchState(B::Enable);
    ASSERT_TRUE(RunUntil(B::Waiting, 1));
    bubble->SwitchState(B::Exploded);
    // The regrowth set going by the burst would come due within the 2 s below, so the state would
    // change if Disable did not call it off.
    bubble->SwitchState(B::Disable);  // the environment goes off with the regrowth pending
    Frames(100);
    EXPECT_EQ(bubble->_currentState, B::Disable);
    EXPECT_FALSE(Lethal());
}

TEST_F(Bubble, AGroundBubbleRisesHangsSinksAndIsUsedUpWhenTouchedUp) {
    GP_GroundBubble& vent = *Find("Vent")->GetComponent<GP_GroundBubble>();
    using G = GP_GroundBubble::States;
    MoveProbe({50, 0});
    EXPECT_EQ(vent._currentState, G::GroundToAir);
    // 22 frames with the move, 0.44 s: risen and still hanging.
    Frames(20);
    EXPECT_EQ(vent._currentState, G::Air);
    // Top is a child of the vent and moves with it, so 10 is its height while the vent is on the
    // ground.
    EXPECT_NEAR(Find("Vent")->Position().y, 10, 0.5f);
    Frames(30);  // up time over
    Frames(20);
    EXPECT_EQ(vent._currentState, G::Ground);

    MoveProbe({-100, 0});
    MoveProbe({50, 0});
    // 17 frames with the move, 0.34 s. The two moves that follow add four more, so the touch comes
    // by 0.42 s, before the bubble starts to sink.
    Frames(15);
    ASSERT_EQ(vent._currentState, G::Air);
    MoveProbe({-100, 0});
    // Height 10 is where the bubble hangs; at height 0 the probe would be out of reach of its
    // radius of 2.
    Find("Probe")->GetComponent<Rigidbody2D>()->SetBodyPosition({50, 10});
    Frames(2);
    EXPECT_EQ(vent._currentState, G::Collected);
    Frames(100);
    EXPECT_EQ(vent._currentState, G::Collected) << "used up for good";
}

// Uses the plain fixture because the bubble has to be nested under an owner here, which Bubble's
// own scene does not do.
TEST_F(HazardScene, TheEnvironmentStartsOffAndSwitchesBubblesAndLightningTogether) {
    Load(std::string("  - name: Env\n"
                     "    EnvironmentToxicManager: {BubblesOwner: /Bubbles, LightningOwner: /Lightning, "
                     "RewardOwner: /Rewards}\n"
                     "  - name: Lightning\n"
                     "    children:\n"
                     "      - name: Bolt\n"
                     "  - name: Rewards\n"
                     "  - name: Bubbles\n"
                     "    children:\n") +
         [] {
             // The bubble block, indented one level further.
             std::string s, line, text = kBubble;
             // Copies the text line by line, newline included. The text must end with a newline,
             // as kBubble does: a failed find gives npos, and npos + 1 wraps to 0, which would
             // start the walk over without end.
             for (size_t at = 0; at < text.size();) {
                 size_t end = text.find('\n', at);
                 // Four more spaces turn the list item at indent 2 into one at indent 6, the level
                 // of the children of Bubbles.
                 s += "    " + text.substr(at, end - at + 1);
                 at = end + 1;
             }
             return s;
         }());
    auto& env = *Find("Env")->GetComponent<EnvironmentToxicManager>();
    auto& b = *Find("Bubbles")->Find("Bubble")->GetComponent<GP_ToxicBubble>();
    // A bubble on its own starts as Exploded; under the manager it has already been switched to
    // Disable.
    EXPECT_EQ(b._currentState, B::Disable);
    EXPECT_FALSE(Find("Lightning")->ActiveSelf()) << "switching off hides the owner too";
    env.SetToxicEnvironment(true);
    // No frame runs after the switch, so the manager has to reach bubbles and lightning within the
    // call.
    EXPECT_EQ(b._currentState, B::Enable);
    EXPECT_TRUE(Find("Lightning")->ActiveSelf());
    EXPECT_TRUE(Find("Lightning")->Find("Bolt")->ActiveSelf());
    env.SetToxicEnvironment(false);
    EXPECT_EQ(b._currentState, B::Disable);
    EXPECT_FALSE(Find("Lightning")->ActiveSelf());
}
