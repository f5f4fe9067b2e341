// What the pads do to the flying pip: the booster ring's kick, the bounce pad's push, wobble and rest,
// and the energy zones, which no run outlives.
#include "flight/pads/EnergyTrigger.h"
#include "flight/pads/MachineFixture.h"
#include "flight/pads/SpeedBoost.h"
#include "flight/pads/Trigger_Bounce.h"
#include "platform/SceneObject.h"

namespace {
constexpr float kMass = 50;

class Pads : public MachineScene {};

constexpr const char* kBooster = R"(  - name: Booster
    at: [0, 0]
    BoxCollider2D: {isTrigger: true, size: [8, 16]}
    SpeedBoost: {topMagnet: Top, bottomMagnet: Bottom}
    children:
      - {name: Top, at: [0.2, 6], SpriteRenderer: {}}
      - {name: Bottom, at: [0, -6], SpriteRenderer: {}}
)";
}  // namespace

TEST_F(Pads, TheBoosterKicksOnlyAFlyingPipOnAlongItsWayAndALittleUp) {
    struct Case {
        FS state;
        bool kicked;
    };
    for (const Case& c : {Case{FS::flight, true}, Case{FS::DisabledNotKinematic, false},
                          Case{FS::DisabledKeepVelocity, false}}) {
        SCOPED_TRACE(EnumName(c.state));
        Fly("", "", kBooster, {-5, 0});
        pip->SetFlightState(c.state);
        const Vec2 before{20, 0};
        Body().SetVelocity(before);
        Frames(1);
        const float force = Get<SpeedBoost>("Booster")._force;
        const Vec2 kick = Vec2(1, SpeedBoost::kLift) * force / kMass;
        const Vec2 v = Body().Velocity();
        if (c.kicked) {
            EXPECT_NEAR(v.x, before.x + kick.x, kick.x * 0.15f);
            EXPECT_GT(v.y, kick.y * 0.5f);
        } else {
            EXPECT_LT(v.x, before.x + 1);
        }
        Frames(15);
        const float magnetScale = Find("Booster/Top")->LocalScale().x;
        if (c.kicked)
            EXPECT_GT(magnetScale, 1.02f);  // the top magnet jumps as it fires
        else
            EXPECT_FLOAT_EQ(magnetScale, 1);
    }
}

TEST_F(Pads, ABouncePadPushesAlongItsDirectionWithTheSenseOfTheSideItIsHitFrom) {
    struct Case {
        const char* what;
        float direction;  // degrees
        bool variable;
        float fromY;  // the pip's start, above or below the pad
        bool up;      // pushed up
    };
    const Case cases[] = {
        {"up pad hit from above", 0, true, 12, true},
        {"down pad hit from above", 180, true, 12, true},
        {"up pad hit from below", 0, true, -7, false},
        {"down pad, fixed sense, hit from above", 180, false, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fly("", "",
            fmt::format(R"(  - name: Pad
    tags: [Gameplay_Bounceable]
    BoxCollider2D: {{size: [30, 4]}}
    SpriteRenderer: {{}}
    Trigger_Bounce: {{BounceDirection: {}, VariableUpDownDirection: {}, BounceStrenght: 2000}}
)",
                        c.direction, c.variable),
            {0, c.fromY});
        Body().SetVelocity({0, c.fromY > 0 ? -30.0f : 30.0f});
        auto& pad = Get<Trigger_Bounce>("Pad");
        ASSERT_GT(TimeWhen([&] { return !pad.CanBounce; }, 2), 0);
        const float vy = Body().Velocity().y;
        if (c.up)
            EXPECT_GT(vy, 5);
        else
            EXPECT_LT(vy, -5);
        // The pad's own sprite wobbles on a child of its own; the collider stays as it is.
        EXPECT_FALSE(pad.GetComponent<SpriteRenderer>()->Enabled());
        EXPECT_EQ(pad.graphic.Get(), Find("Pad/Graphic"));
        EXPECT_EQ(pad.Object().LocalScale(), Vec3(1));
    }
}

TEST_F(Pads, ABouncePadRestsForASecondAndIgnoresHitsMeanwhile) {
    Fly("", "", R"(  - name: Pad
    BoxCollider2D: {size: [30, 4]}
    SpriteRenderer: {}
    Trigger_Bounce: {BounceDirection: 0}
)",
        {0, 12});
    Body().SetVelocity({0, -30});
    auto& pad = Get<Trigger_Bounce>("Pad");
    const double first = TimeWhen([&] { return !pad.CanBounce; }, 2);
    ASSERT_GT(first, 0);
    EXPECT_GT(Body().Velocity().y, 5);

    // Thrown at it again within the rest: it takes the pip like plain ground.
    Frames(10);
    Body().SetBodyPosition({0, 8});
    Body().SetVelocity({0, -30});
    Frames(10);
    EXPECT_LT(Body().Velocity().y, 5);
    EXPECT_FALSE(pad.CanBounce);

    const double armed = TimeWhen([&] { return pad.CanBounce; }, 2);
    EXPECT_NEAR(armed - first, Trigger_Bounce::kRestTime, 0.1);
}

TEST_F(Pads, APadWithoutADrawingSwitchesItsColliderOffForHalfTheRest) {
    Fly("", "", R"(  - name: Pad
    BoxCollider2D: {size: [30, 4]}
    Trigger_Bounce: {BounceDirection: 0}
)",
        {0, 12});
    Body().SetVelocity({0, -30});
    auto& pad = Get<Trigger_Bounce>("Pad");
    const double hit = TimeWhen([&] { return !pad.CanBounce; }, 2);
    ASSERT_GT(hit, 0);
    EXPECT_FALSE(pad.graphic);
    EXPECT_FALSE(pad.localCollider->Enabled());
    const double back = TimeWhen([&] { return pad.localCollider->Enabled(); }, 2);
    EXPECT_NEAR(back - hit, 0.5, 0.05);
    EXPECT_FALSE(pad.CanBounce);
    const double armed = TimeWhen([&] { return pad.CanBounce; }, 2);
    EXPECT_NEAR(armed - hit, Trigger_Bounce::kRestTime, 0.05);
}

TEST_F(Pads, AnEnergyZoneSwitchesTheEnergyForTheRestOfTheRunOnly) {
    struct Case {
        bool switchOn;
        bool disabledAfter;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.switchOn ? "switching on" : "switching off");
        Fly("", "",
            fmt::format(R"(  - name: Zone
    BoxCollider2D: {{isTrigger: true, size: [10, 10]}}
    EnergyTrigger: {{_switchOn: {}}}
)",
                        c.switchOn));
        pip->disableEnergy = !c.disabledAfter;
        Frames(1);
        EXPECT_EQ(pip->disableEnergy, c.disabledAfter);
        // Leaving sets the same again.
        Body().SetBodyPosition({60, 0});
        Frames(2);
        EXPECT_EQ(pip->disableEnergy, c.disabledAfter);
    }

    // A zone's effect ends with its run: a first start and a restart both clear it.
    for (GS start : {GS::PreGame, GS::Reset}) {
        pip->disableEnergy = true;
        run->SetGameState(GS::Flight);
        run->SetGameState(start);
        EXPECT_FALSE(pip->disableEnergy) << EnumName(start);
    }

    // A restart inside a free-thrust zone: the new run's pip, taken out of it to the pipe, leaves the
    // zone only as the old run's, and its thrust costs again.
    Fly("", "", R"(  - name: Zone
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
    EnergyTrigger: {_switchOn: false}
)");
    Frames(1);
    ASSERT_TRUE(pip->disableEnergy);
    run->SetGameState(GS::Reset);
    Body().SetBodyPosition({60, 0});
    Frames(2);
    EXPECT_FALSE(pip->disableEnergy) << "the restart's leaving does not switch it";
    run->SetGameState(GS::Flight);
    Body().SetBodyPosition({0, 0});
    Frames(2);
    EXPECT_TRUE(pip->disableEnergy) << "flying in again in the new run does";
}
