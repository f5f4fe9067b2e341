// The flown pip in a scene: the speeds its tuning gives, energy, facing, landing, crashes and input.
#include <cmath>

#include "core/game/Globals.h"
#include "flight/pip/PipFixture.h"
#include "platform/Time.h"

using S = FlightControlled::Flight_States;

namespace {
constexpr const char* kFloor = R"(
  - name: Ground
    EdgeCollider2D: {points: [[-400, -10], [400, -10]]}
)";
}  // namespace

TEST_F(PipScene, SteadyThrustAndFreeFallSettleAtTheTunedSpeeds) {
    FlightControlled& pip = Fly("");
    pip.disableEnergy = true;  // 3 s of energy would run out before the speed settles
    Press(Key::Right, true);
    Frames(200);
    EXPECT_NEAR(Body().Velocity().x, 60, 2);
    EXPECT_NEAR(Body().Velocity().y, 21, 2);
    EXPECT_EQ(pip.flightState, S::flight);

    Press(Key::Right, false);
    Frames(200);
    EXPECT_NEAR(Body().Velocity().y, -25, 1.5f);
    EXPECT_NEAR(Body().Velocity().x, 0, 0.5f);
}

TEST_F(PipScene, RaysSoftenAWallMetUnderThrustAndTheGroundMetFalling) {
    FlightControlled& pip = Fly(R"(
  - name: Wall
    at: [200, 0]
    HitMeter: {}
    BoxCollider2D: {size: [10, 1000]}
  - name: Ground
    at: [-600, -300]
    HitMeter: {}
    BoxCollider2D: {size: [200, 10]}
)");
    pip.disableEnergy = true;
    Press(Key::Right, true);
    HitMeter& wall = *Find("Wall")->GetComponent<HitMeter>();
    ASSERT_TRUE(RunUntil([&] { return wall.hit; }, 10));
    EXPECT_NEAR(glm::length(wall.approach), 52, 4);
    EXPECT_LT(wall.approach.x, 60);

    // Far from the wall, a fall from rest onto a ledge.
    Press(Key::Right, false);
    Frames(2);
    Body().SetBodyPosition({-600, 0});
    Body().SetVelocity(Vec2(0));
    HitMeter& ground = *Find("Ground")->GetComponent<HitMeter>();
    ASSERT_TRUE(RunUntil([&] { return ground.hit; }, 20));
    EXPECT_NEAR(-ground.approach.y, 26, 3);
}

TEST_F(PipScene, EnergyDrainsByThrustTimeAndRechargesAtTheTunedSpeed) {
    FlightControlled& pip = Fly("");
    ASSERT_FLOAT_EQ(pip.currentEnergy, 3);
    Press(Key::Right, true);
    Frames(50);  // 1 s; the first frame may read the key before the pip does
    EXPECT_NEAR(pip.currentEnergy, 2, 0.025f);

    Press(Key::Right, false);
    Frames(25);  // 0.5 s at 1.5 a second
    EXPECT_NEAR(pip.currentEnergy, 2.75f, 0.04f);

    // Empty: the touch neither thrusts nor recharges, and the pip falls as if untouched.
    pip.currentEnergy = 0;
    Body().SetVelocity(Vec2(0));
    Press(Key::Right, true);
    Frames(30);
    EXPECT_EQ(pip.currentEnergy, 0);
    EXPECT_EQ(pip.pipInput->Input_PressTime(), 0);
    EXPECT_GT(pip.pipInput->Input_NoPressTime(), 0.5f);
    EXPECT_LT(Body().Velocity().y, -5);
}

TEST_F(PipScene, TheSamePressesFlyTheSameWayAtAnyFrameRate) {
    // Presses and releases at thirds of a second, a frame's edge at each rate and never a step's:
    // the first step after a press pushes, the ramp counts in steps and a press on the other side
    // turns the pip before that step pushes, so the flights agree. From the ground, the first step
    // after the press takes off; on little energy, the tank runs dry at the same step, inside a frame
    // at 45 and 144.
    struct Case {
        const char* what;
        bool landed;
        float energy;  // seconds of thrust at the start; 0 for none spent
    };
    struct Flown {
        Vec2 at, velocity;
        float energy;
    };
    auto fly = [&](const Case& c, int fps) {
        if (app) {  // a new app, so that every rate starts from the same clock and physics steps
            TearDown();
            SetUp();
        }
        FlightControlled& pip = Fly(kFloor, c.landed ? Vec2(0, -7) : Vec2(0, 200));
        if (c.landed) pip.SetFlightState(S::Landed);
        pip.disableEnergy = c.energy == 0;
        if (c.energy > 0) pip.currentEnergy = c.energy;
        const double dt = 1.0 / fps;
        const int third = fps / 3;
        Frames(third, dt);
        Press(Key::Right, true);
        Frames(3 * third, dt);  // a second's hold, ramp and all
        Press(Key::Right, false);
        Frames(third, dt);
        Press(Key::Right, true);
        Frames(third, dt);  // a short hold, about as long as the ramp
        Press(Key::Right, false);
        Press(Key::Left, true);  // straight over to the other side: a turn
        Frames(2 * third, dt);
        Press(Key::Left, false);
        Frames(2 * third, dt);
        return Flown{Body().BodyPosition(), Body().Velocity(), pip.currentEnergy};
    };
    for (const Case& c : {Case{"in the air", false, 0}, Case{"from the ground", true, 0},
                          Case{"from the ground on little energy", true, 0.3f}}) {
        const Flown reference = fly(c, 60);
        ASSERT_GT(reference.at.x, 20) << c.what;  // it did fly
        for (int fps : {30, 45, 144}) {
            const Flown f = fly(c, fps);
            EXPECT_NEAR(f.at.x, reference.at.x, 0.01f) << c.what << ", " << fps << " frames a second";
            EXPECT_NEAR(f.at.y, reference.at.y, 0.01f) << c.what << ", " << fps << " frames a second";
            EXPECT_NEAR(f.velocity.x, reference.velocity.x, 0.01f) << c.what << ", " << fps;
            EXPECT_NEAR(f.velocity.y, reference.velocity.y, 0.01f) << c.what << ", " << fps;
            EXPECT_NEAR(f.energy, reference.energy, 1e-4f) << c.what << ", " << fps;
        }
    }
}

TEST_F(PipScene, FacingTurnsWithTheTouchedSideButNotWithBoth) {
    FlightControlled& pip = Fly("");
    SceneObject& model = *Find("Pip")->Find("Model");
    const float mid = Screen::width / 2.0f;
    struct Case {
        Vec2 touch;
        Vec2 facing;
    };
    const Case cases[] = {
        {{mid - 300, 100}, {-1, 0}}, {{mid + 300, 100}, {1, 0}}, {{mid - 200, 400}, {-1, 0}}};
    for (const Case& c : cases) {
        Finger(InputEvent::Kind::FingerDown, 0, c.touch);
        Frames(2);
        EXPECT_EQ(pip.CharacterDirection(), c.facing) << c.touch.x;
        EXPECT_EQ(model.LocalScale().x, c.facing.x);
        Finger(InputEvent::Kind::FingerUp, 0, c.touch);
        Frames(1);
    }
    // Both sides at once push straight up and never turn the pip.
    Press(Key::Left, true);
    Press(Key::Right, true);
    Frames(5);
    EXPECT_TRUE(pip.pipInput->IsTouchLeftAndRight());
    EXPECT_EQ(pip.CharacterDirection(), Vec2(-1, 0));
    EXPECT_EQ(pip.force->GetAbsoluteForce().x, 0);
    EXPECT_GT(pip.force->GetAbsoluteForce().y, 0);
}

TEST_F(PipScene, WithLeftAndRightSwappedTheHeldSideTurnsThePipAway) {
    FlightControlled& pip = Fly(R"(
  - {name: Globals, Globals: {Reverse_Controls: true}}
)");
    ASSERT_TRUE(Globals::GameGlobals->Reverse_Controls);
    struct Case {
        Key key;
        Vec2 facing;
    };
    // Facing right at the start: holding right turns it left, holding left turns it back right, and
    // holding the side it faces away from leaves it.
    for (const Case& c : {Case{Key::Right, {-1, 0}}, Case{Key::Right, {-1, 0}}, Case{Key::Left, {1, 0}},
                          Case{Key::Left, {1, 0}}}) {
        Press(c.key, true);
        Frames(2);
        EXPECT_EQ(pip.CharacterDirection(), c.facing);
        Press(c.key, false);
        Frames(1);
    }
    // Thrust follows the facing: held left, it flies right.
    pip.disableEnergy = true;
    Press(Key::Left, true);
    Frames(60);
    EXPECT_GT(Body().Velocity().x, 20);
}

TEST_F(PipScene, LandsWhenItComesToRestOnTheGroundAndTakesOffOnATouch) {
    FlightControlled& pip = Fly(kFloor, {0, 20});
    ASSERT_TRUE(RunUntil([&] { return pip.flightState == S::Landed; }, 5));
    EXPECT_TRUE(pip.IsLanded);
    EXPECT_TRUE(pip.WallHit);
    Frames(50);  // resting untouched on the ground, it stays
    EXPECT_EQ(pip.flightState, S::Landed);
    EXPECT_NEAR(Body().BodyPosition().y, -7, 0.3f);

    Press(Key::Right, true);
    Frames(30);
    EXPECT_EQ(pip.flightState, S::flight);
    EXPECT_FALSE(pip.IsLanded);
    EXPECT_GT(Body().BodyPosition().y, -5);

    // With the finger on, coming down slowly onto the ground is no landing.
    Press(Key::Right, false);
    Press(Key::Left, true);
    Press(Key::Right, true);
    pip.force->doubleTouchForceDown = true;
    Frames(60);
    EXPECT_EQ(pip.flightState, S::flight);
}

TEST_F(PipScene, ObstaclesCrashAPipInFlightUnlessItIsInvincible) {
    struct Case {
        const char* name;
        bool trigger;
        bool invincible;
        bool crashes;
    };
    const Case cases[] = {{"solid", false, false, true},
                          {"solid, invincible", false, true, false},
                          {"trigger, invincible", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightControlled& pip = Fly(fmt::format(R"(
  - name: Rock
    at: [40, 0]
    tags: [Obstacle]
    BoxCollider2D: {{size: [6, 200], isTrigger: {}}}
)",
                                                c.trigger));
        pip.disableEnergy = true;
        if (c.invincible) pip.SetInvincible(true);
        Press(Key::Right, true);
        bool crashed = RunUntil([&] { return pip.IsCrashed; }, 2);
        EXPECT_EQ(crashed, c.crashes);
        if (c.crashes) {
            EXPECT_EQ(pip.flightState, S::DisabledNotKinematic);
            EXPECT_TRUE(pip.DisableControl);
            Frames(1);
            EXPECT_LT(Body().Velocity().x, -10);  // thrown back from the rock
            pip.ContinueFlight();
            EXPECT_FALSE(pip.IsCrashed);
            EXPECT_EQ(pip.flightState, S::wait);
            EXPECT_TRUE(Body().IsKinematic());
        }
        Press(Key::Right, false);
        Frames(1);
        Scenes::Unload("Test");
        Frames(1);
    }
}

TEST_F(PipScene, InvincibilityLastsFiveSecondsInFlight) {
    FlightControlled& pip = Fly("");
    pip.disableEnergy = true;
    pip.SetInvincible(true);
    Frames(240);
    EXPECT_TRUE(pip.isInvincible);
    Frames(20);
    EXPECT_FALSE(pip.isInvincible);
}

TEST_F(PipScene, RaysMeasureSurfacesButNeverThePipNorTriggersNorItsOwnLayer) {
    FlightControlled& pip = Fly(R"(
  - name: Floor
    at: [0, -7]
    BoxCollider2D: {size: [100, 2]}
  - name: Mist
    at: [0, -2]
    BoxCollider2D: {size: [100, 1], isTrigger: true}
  - name: OtherPip
    layer: Pip
    at: [8, 0]
    CircleCollider2D: {radius: 3}
)");
    pip.SetFlightState(S::DisabledAndKinematic);  // held still, so the distances stay put
    Frames(2);
    const EnvironmentRaycaster& rays = *pip.environmentRaycaster;
    ASSERT_EQ(rays.rayInformation.size(), 8u);
    RayInformation& ground = *rays.groundRay;
    EXPECT_TRUE(ground.hasHit);
    EXPECT_NEAR(ground.collisionDistance, 6, 0.05f);
    EXPECT_NEAR(ground.GetDistancePercentage(), 6.0f / 27, 0.005f);
    EXPECT_NEAR(ground.GetInverseDistancePercentage(), 0.999f, 1e-4f);
    for (const RayInformation& r : rays.rayInformation) {
        if (r.direction.y < 0) continue;  // only the floor lies below
        EXPECT_FALSE(r.hasHit) << r.direction.x << "," << r.direction.y;
        EXPECT_FLOAT_EQ(r.collisionDistance, glm::length(r.direction) > 1 ? 20 : 27);
    }
    EXPECT_EQ(rays.rightRay->GetInverseDistancePercentage(), 0);
    EXPECT_EQ(rays.rightRay->GetDistancePercentage(), 1);
    EXPECT_TRUE(Physics2D::queriesHitTriggers);
}

TEST_F(PipScene, TouchesTheInterfaceTakesNeverReachThePip) {
    FlightControlled& pip = Fly("");
    const Vec2 right{Screen::width / 2.0f + 300, 100};
    // Claimed by a button, or resting over one: neither counts.
    Finger(InputEvent::Kind::FingerDown, 0, right);
    Input::ClaimTouch(0);
    Input::SetPointerOverUI(1, true);
    Finger(InputEvent::Kind::FingerDown, 1, right);
    Frames(5);
    EXPECT_FALSE(pip.IsTouched());
    EXPECT_FLOAT_EQ(pip.currentEnergy, 3);
    EXPECT_EQ(pip.pipInput->Input_PressTime(), 0);

    Input::SetPointerOverUI(1, false);
    Frames(2);
    EXPECT_TRUE(pip.pipInput->TouchedRight());
    EXPECT_LT(pip.currentEnergy, 3);
}

TEST_F(PipScene, ASwipeStartsTheSpecialOnceAndSwitchingInputOffDropsIt) {
    FlightControlled& pip = Fly("");
    auto& special = *Find("Pip")->GetComponent<TestSpecial>();
    const Vec2 start{Screen::width / 2.0f + 100, 300};
    Frames(1);  // a frame in flight makes the special available
    Finger(InputEvent::Kind::FingerDown, 0, start);
    Frames(1);
    Finger(InputEvent::Kind::FingerMove, 0, start + Vec2(-60, 0));
    Frames(1);
    EXPECT_EQ(special.starts, 0);
    Finger(InputEvent::Kind::FingerMove, 0, start + Vec2(-150, 0));
    Frames(1);
    EXPECT_EQ(special.starts, 1);
    Finger(InputEvent::Kind::FingerMove, 0, start + Vec2(-300, 0));
    Frames(3);
    EXPECT_EQ(special.starts, 1);                      // once per touch
    EXPECT_GT(special.steps, 0);                       // stepped while on
    EXPECT_EQ(pip.CharacterDirection(), Vec2(-1, 0));  // the swipe's side decides while it is on
    Finger(InputEvent::Kind::FingerUp, 0, start);
    Frames(1);

    // A slow swipe fires nothing.
    Finger(InputEvent::Kind::FingerDown, 0, start);
    Frames(1);
    for (int i = 1; i <= 50; ++i) {  // past 110 pixels only after 0.7 s
        Finger(InputEvent::Kind::FingerMove, 0, start + Vec2(3.0f * i, 0));
        Frames(1);
    }
    EXPECT_EQ(special.starts, 1);
    Finger(InputEvent::Kind::FingerUp, 0, start);
    Frames(1);

    pip.pipInput->SetIsActive(false);
    EXPECT_EQ(pip.pipInput->OnSwipeEvent.Count(), 0);
    pip.SetupCharacter();
    EXPECT_EQ(pip.pipInput->OnSwipeEvent.Count(), 1);
}

TEST_F(PipScene, ForceModelPushesDownOnTwoSidesBrakesAboveTheCapAndKeepsStrongBounces) {
    FlightControlled& pip = Fly("");
    CharacterForce_absolute2Finger& model = *pip.force;
    PipInput& input = *pip.pipInput;
    Frames(1);

    // Both sides, pushing down, past the ramp: straight down whatever the facing.
    model.doubleTouchForceDown = true;
    input.touchedLeftofChar = input.touchedRightofChar = input.touched = true;
    input.input_PressTime = 1;
    pip.characterDirection = {-1, 0};
    Body().SetVelocity({0, 0});
    model.AddForce();
    EXPECT_EQ(model.GetAbsoluteForce().x, 0);
    EXPECT_FLOAT_EQ(model.GetAbsoluteForce().y, -2.25f * 2600);

    // Untouched at 100 across with a cap of 70: the fall force scaled by 0.7 and a brake of 30 / 0.7.
    input.touchedLeftofChar = input.touchedRightofChar = input.touched = false;
    input.input_NoPressTime = 1;  // the drop curve has reached 1
    Body().SetVelocity({100, 0});
    model.AddForce();
    EXPECT_NEAR(model.GetAbsoluteForce().x, -30 / 0.7f, 0.01f);
    EXPECT_NEAR(model.GetAbsoluteForce().y, -(1400 + 100 * 100) * 0.7f, 0.5f);
    EXPECT_FLOAT_EQ(Body().Velocity().x, 100);  // a force waits for the step

    // A weak pad push is half an impulse only; a strong one keeps pushing for a second.
    Body().SetVelocity({0, 0});
    pip.DoBounce({0, 1000}, 1);
    EXPECT_NEAR(Body().Velocity().y, 10, 0.01f);
    EXPECT_EQ(model._bounceTimer, 0);
    Body().SetVelocity({0, 0});
    pip.DoBounce({0, 3000}, 2);
    EXPECT_NEAR(Body().Velocity().y, 60, 0.01f);
    EXPECT_EQ(model._bounceTimer, 1);
    Frames(25);
    EXPECT_GT(model._bounceTimer, 0);
    EXPECT_GT(Body().Velocity().y, 20);  // still carried up against the fall force
    Frames(30);
    EXPECT_LE(model._bounceTimer, 0);
    EXPECT_EQ(model._bounceForce, Vec2(0));
}

TEST(FlightSettingsAsset, ANewAssetHasTheStandingValues) {
    FlightSettings s;
    EXPECT_EQ(s.E_energy(), 100);
    EXPECT_EQ(s.E_energyRechargeSpeed(), 50);
    EXPECT_EQ(s.F_MaxVelocity(), 3000);
    EXPECT_EQ(s.P_DropSpeed(), 500);
    EXPECT_EQ(s.O_MaxPickupCarryAmount(), 10);
    EXPECT_TRUE(s.P_DropSpeedCurve().Keys().empty());
}

TEST_F(PipScene, AHeldPipWithNoGroundBelowFliesOffByItselfAndStatesRefillAsTheyShould) {
    FlightControlled& pip = Fly(kFloor, {0, 20});
    pip.currentEnergy = 1;
    pip.SetFlightState(S::DisabledNotKinematic);  // a crash or a pause keeps what is left
    EXPECT_EQ(pip.currentEnergy, 1);
    EXPECT_FALSE(Body().IsKinematic());
    pip.SetFlightState(S::locked);
    EXPECT_EQ(pip.currentEnergy, 3);
    EXPECT_TRUE(Body().IsKinematic());

    // Held in wait 30 above the floor: the ground ray sees nothing within 5, so it flies.
    pip.SetFlightState(S::wait);
    EXPECT_FALSE(pip.DisableControl);
    Frames(2);
    EXPECT_EQ(pip.flightState, S::flight);
    EXPECT_FALSE(Body().IsKinematic());
}

// A pip shown outside a run is put into wait by its starter at its first frame; standing on the ground,
// it must stay there and not take the rays it has not cast yet for empty air. The first frame is
// shorter than a physics step, as at 60 frames a second, so it comes before any step has cast them.
TEST_F(PipScene, APipStartedInWaitOnTheGroundKeepsWaiting) {
    FlightControlled& pip = Fly(std::string(kFloor) + R"(
  - name: Starter
    MenuCharacterStarter: {flightControl: /Pip}
)",
                                {0, -7});
    Frames(1, 1.0 / 60);
    EXPECT_EQ(pip.flightState, S::wait);
    Frames(50);
    EXPECT_EQ(pip.flightState, S::wait);
    EXPECT_TRUE(Body().IsKinematic());
}
