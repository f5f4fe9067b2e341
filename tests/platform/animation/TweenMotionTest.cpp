#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"

using TweenMotionTest = TweenFixture;

TEST_F(TweenMotionTest, APunchSwingsOutAndSettlesWhereItStarted) {
    struct Case {
        float elasticity;
        bool swingsBack;  // goes past the start the other way
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        Vec3 scale(1);
        Tween(Target(1), &scale).Punch(Vec3(0.5f, 0, 0), 1, 3, c.elasticity).Ease(Ease::Linear);
        FirstFrame();
        float lowest = 1, highest = 1;
        for (int i = 0; i < 100; ++i) {
            Run(0.01f);
            lowest = std::min(lowest, scale.x);
            highest = std::max(highest, scale.x);
            EXPECT_FLOAT_EQ(scale.y, 1);
        }
        EXPECT_NEAR(highest, 1.5f, 0.01f);  // the first swing reaches the punch
        EXPECT_EQ(lowest < 0.99f, c.swingsBack);
        EXPECT_FLOAT_EQ(scale.x, 1);
    }
}

TEST_F(TweenMotionTest, AShakeStaysWithinItsStrengthEndsAtTheStartAndRepeatsWithTheSeed) {
    auto shake = [&](uint64_t seed) {
        system.Seed(seed);
        Vec2 at(3, 4);
        std::vector<Vec2> seen;
        Tween(Target(1), &at).Shake(1, 2.0f, 10, 90).Ease(Ease::Linear);
        FirstFrame();
        for (int i = 0; i < 50; ++i) {
            Run(0.02f);
            seen.push_back(at);
            EXPECT_LE(glm::length(at - Vec2(3, 4)), 2 + 1e-4f);
        }
        EXPECT_EQ(at, Vec2(3, 4));
        system.Kill(1);  // `at` goes now; so must anything that might still drive it
        return seen;
    };
    std::vector<Vec2> first = shake(7);
    EXPECT_EQ(shake(7), first);
    EXPECT_NE(shake(8), first);
    EXPECT_GT(glm::length(first[2] - Vec2(3, 4)), 0.5f);  // it does move

    float angle = 10;
    Tween(Target(2), &angle).Shake(0.5f, 25, 4, 35, false);
    FirstFrame();
    Run(0.25f);
    EXPECT_NE(angle, 10);
    EXPECT_LE(std::abs(angle - 10), 25);
    Run(0.25f);
    EXPECT_FLOAT_EQ(angle, 10);
}

TEST_F(TweenMotionTest, AJumpHopsOnTheWayToItsEnd) {
    Vec3 at(0, 0, 0);
    Tween(Target(1), &at).Jump(Vec3(10, 0, 0), 5, 2, 1).Ease(Ease::Linear);
    FirstFrame();
    Run(0.25f);
    EXPECT_NEAR(at.x, 2.5f, 1e-4f);
    EXPECT_NEAR(at.y, 5, 1e-4f);  // top of the first hop
    Run(0.25f);
    EXPECT_NEAR(at.y, 0, 1e-4f);  // down between the hops
    Run(0.5f);
    EXPECT_EQ(at, Vec3(10, 0, 0));
}

TEST_F(TweenMotionTest, APathRunsThroughItsPointsAtAnEvenSpeed) {
    for (PathShape shape : {PathShape::Linear, PathShape::Smooth}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Vec2 at(0, 0), heading(0);
        Tween(Target(1), &at)
            .Path({Vec2(10, 0), Vec2(10, 10)}, 2, shape, [&](const Vec2& d) { heading = d; })
            .Ease(Ease::Linear);
        FirstFrame();
        Run(1);  // half the length: the corner, for the curve too, as it is symmetric
        EXPECT_NEAR(at.x, 10, 0.1f);
        EXPECT_NEAR(at.y, 0, 0.1f);
        Run(0.5f);
        EXPECT_NEAR(glm::length(heading), 1, 1e-4f);
        EXPECT_GT(heading.y, 0.7f);  // heading up the second leg
        Run(0.5f);
        EXPECT_NEAR(at.x, 10, 1e-4f);
        EXPECT_NEAR(at.y, 10, 1e-4f);
    }

    // Speed-based and relative: 20 units of path at 10 a second, offsets from where it starts.
    Vec3 from(1, 1, 0);
    Tween(Target(2), &from)
        .Path({Vec3(10, 0, 0), Vec3(0, 0, 0)}, 10)
        .Relative()
        .SpeedBased()
        .Ease(Ease::Linear);
    FirstFrame();
    Run(0.5f);
    EXPECT_NEAR(from.x, 6, 1e-3f);
    Run(1.5f);
    EXPECT_NEAR(from.x, 1, 1e-3f);
    EXPECT_EQ(system.ActiveCount(), 0);
}

TEST_F(TweenMotionTest, MotionsLoopToo) {
    float v = 0;
    Tween(Target(1), &v).Punch(1, 1, 1, 0).Ease(Ease::Linear).Loop(2, Loop::Yoyo);
    FirstFrame();
    Run(0.25f);
    float forward = v;
    Run(1.5f);  // the same point, on the way back
    EXPECT_NEAR(v, forward, 1e-4f);
    Vec2 at(0, 0);
    Tween(Target(2), &at).Path({Vec2(1, 0)}, 1).Ease(Ease::Linear).Loop(3, Loop::Incremental);
    FirstFrame();
    Run(3);
    EXPECT_NEAR(at.x, 3, 1e-4f);
}
