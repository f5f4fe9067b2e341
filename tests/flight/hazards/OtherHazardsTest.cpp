// The breakable obstacle, the knock-out body and the fleeing body.
#include "flight/hazards/Chaser.h"
#include "flight/hazards/HazardFixture.h"
#include "flight/hazards/Obstacle_Breakable.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"

// Breaks the same wall twice without a frame in between, so the look and the collider must be off
// by the time Break returns, and a second call on a broken wall must be harmless.
TEST_F(HazardScene, ABrokenObstacleLosesItsLookAndCollidersForGoodAndBreakingAgainOnlyBurstsAgain) {
    Load(
        "  - name: Wall\n"
        "    tags: [Obstacle]\n"
        "    BoxCollider2D: {size: [1, 4]}\n"
        "    Obstacle_Breakable: {Graphic: /Wall/Look, BreakEffect: /Wall/Rubble}\n"
        "    children:\n"
        "      - name: Look\n"
        "      - name: Rubble\n"
        "        ParticleSystem: {}\n");
    Obstacle_Breakable& wall = *Find("Wall")->GetComponent<Obstacle_Breakable>();
    // The list holds the wall's own box; neither child has a collider.
    ASSERT_EQ(wall.colliders.size(), 1u);
    for (int time = 1; time <= 2; ++time) {
        wall.Break();
        EXPECT_FALSE(Find("Wall")->Find("Look")->ActiveSelf()) << time;
        EXPECT_FALSE(wall.colliders[0]->Enabled()) << time;
        EXPECT_GT(wall.BreakEffect->Emitter().Count(), 0) << time;
    }
}

// Places two chasers 2 units either side of the origin, each with a trigger of radius 3, so the
// probe arriving at the origin is within reach of both. They differ in speed, which makes the
// second one the control.
TEST_F(HazardScene, AChaserFleesInProportionToItsDistanceAndStaysPutWithNoSpeed) {
    Load(
        "  - name: Mouse\n"
        "    at: [2, 0]\n"
        "    Rigidbody2D: {bodyType: Kinematic}\n"
        "    CircleCollider2D: {radius: 3, isTrigger: true}\n"
        "    Chaser: {moveSpeed: 1}\n"
        "  - name: Still\n"
        "    at: [-2, 0]\n"
        "    Rigidbody2D: {bodyType: Kinematic}\n"
        "    CircleCollider2D: {radius: 3, isTrigger: true}\n"
        "    Chaser: {moveSpeed: 0}\n");
    MoveProbe({0, 0});
    Frames(5);
    // About 2 * 0.02 per step at first: well past 2.05 after a handful of steps.
    EXPECT_GT(Find("Mouse")->Position().x, 2.05f) << "moved away from the pip, to the right";
    // Probe and mouse are both at height 0, so a flight straight away from the probe has no
    // vertical part.
    EXPECT_NEAR(Find("Mouse")->Position().y, 0, 1e-4f);
    // The distance is the same 2 units, but it is multiplied by a speed of 0.
    EXPECT_FLOAT_EQ(Find("Still")->Position().x, -2);
}
