// The special moves: the dash's throw, push, rest and breaking, and the magnet's reach and ring.
#include "flight/moves/PowerupMagnet.h"
#include "flight/moves/Special_Magnet.h"
#include "flight/moves/Special_SpeedBoost.h"
#include "flight/pads/MachineFixture.h"
#include "platform/SceneObject.h"

namespace {
constexpr float kMass = 50;
constexpr float kDashSpeed = 2500;  // b_Speed of the fixture's tuning

class Moves : public MachineScene {
protected:
    Special_SpeedBoost& Dash(const std::string& more = "") {
        Fly("    Special_SpeedBoost: {}\n", "", more);
        Body().SetGravityScale(0);
        pip->pipInput->TargetSwipeDirection = {1, 0, 0};
        Frames(1);  // a frame in flight makes a special possible
        return Get<Special_SpeedBoost>("Pip");
    }
    /// A swipe as the pip's input raises it.
    void Swipe() {
        pip->pipInput->OnSwipeEvent.Raise();
        Frames(1);
    }
};

constexpr const char* kMagnet = R"(        children:
          - name: Magnet
            tags: [Player]
            Rigidbody2D: {bodyType: Kinematic}
            CircleCollider2D: {isTrigger: true, radius: 1.5}
            PowerupMagnet: {RadiusIcon: Ring}
            children:
              - {name: Ring, active: false, SpriteRenderer: {}}
)";
}  // namespace

TEST_F(Moves, TheDashThrowsThePipAlongTheSwipeAndRestsASecondAfterItEnds) {
    Special_SpeedBoost& dash = Dash();
    const float before = Body().Velocity().x;
    const double start = Time::time;
    Swipe();
    EXPECT_TRUE(dash.IsOn());
    EXPECT_GT(Body().Velocity().x - before, 0.9f * kDashSpeed / kMass);

    // The dash itself ends once half the push has passed.
    const double ended = TimeWhen([&] { return !dash.IsOn(); }, 1);
    EXPECT_NEAR(ended - start, dash.PulseDuration / 2, 0.03);

    // Half a second after the first: not yet.
    Frames(12);
    const float v = Body().Velocity().x;
    Swipe();
    EXPECT_FALSE(dash.IsOn());
    EXPECT_LT(Body().Velocity().x, v + 1);

    // A second after the end: again.
    TimeWhen([&] { return dash._isAvailable; }, 2);
    EXPECT_NEAR(Time::time - ended, dash.BoostPauseDuration, 0.03);
    Swipe();
    EXPECT_TRUE(dash.IsOn());
}

TEST_F(Moves, TheDashPushesOnOutsideTheFlightUntilItIsAvailableAgain) {
    Special_SpeedBoost& dash = Dash();
    Swipe();
    TimeWhen([&] { return !dash.IsOn(); }, 1);
    run->SetGameState(GS::Pause);  // the pip itself stops flying; the dash does not look
    Body().SetVelocity({0, 0});
    Frames(10);
    EXPECT_GT(Body().Velocity().x, 1);

    TimeWhen([&] { return dash._isAvailable; }, 2);
    Body().SetVelocity({0, 0});
    Frames(10);
    EXPECT_NEAR(Body().Velocity().x, 0, 0.01f);
}

TEST_F(Moves, OnlyADashBreaksWhatIsBreakable) {
    for (bool dashing : {true, false}) {
        SCOPED_TRACE(dashing ? "dashing" : "only flying");
        Dash(R"(  - name: Wall
    at: [12, 0]
    tags: [Obstacle_Breakable]
    BoxCollider2D: {isTrigger: true, size: [4, 30]}
    MessageMeter: {}
)");
        if (dashing)
            Swipe();
        else
            Body().SetVelocity({50, 0});
        Frames(20);
        EXPECT_GT(pip->Position().x, 9);  // it has reached the wall either way
        EXPECT_EQ(Get<MessageMeter>("Wall").breaks, dashing ? 1 : 0);
    }
}

TEST_F(Moves, TheMagnetReachesFarForItsTimeAndASecondSwipeStartsItOver) {
    Fly("    Special_Magnet: {}\n", kMagnet, "");
    Body().SetGravityScale(0);
    auto& special = Get<Special_Magnet>("Pip");
    auto& magnet = Get<PowerupMagnet>("Pip/Model/Magnet");
    SceneObject& ring = *Find("Pip/Model/Magnet/Ring");
    Frames(1);
    auto& reach = *magnet.coll;
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_FLOAT_EQ(reach.radius, 1.5f);

    pip->pipInput->OnSwipeEvent.Raise();
    EXPECT_TRUE(special.IsOn());
    EXPECT_FLOAT_EQ(reach.radius, magnet.ActiveRadius);
    Frames(50);
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_NEAR(ring.LocalScale().x, magnet.ActiveRadius, 0.01f);

    // Swiped again after 5 s: the reach and the ring stay, and the time starts over.
    Frames(200);
    pip->pipInput->OnSwipeEvent.Raise();
    const double second = Time::time;
    Frames(25);
    EXPECT_FLOAT_EQ(reach.radius, magnet.ActiveRadius);
    EXPECT_NEAR(ring.LocalScale().x, magnet.ActiveRadius, 0.01f);
    const double off = TimeWhen([&] { return !special.IsOn(); }, 30);
    EXPECT_NEAR(off - second, special.MagnetDuration, 0.05);

    // At the end the reach drops at once; the ring shrinks away and is then hidden.
    EXPECT_FLOAT_EQ(reach.radius, 1.5f);
    Frames(12);
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_LT(ring.LocalScale().x, magnet.ActiveRadius / 2);
    Frames(20);
    EXPECT_FALSE(ring.ActiveSelf());
}
