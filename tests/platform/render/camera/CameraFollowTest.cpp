// The follow camera's midpoint, smoothing and bounds.
#include <gtest/gtest.h>

#include "platform/render/camera/CameraFollow.h"

// The midpoint is a weighted mean taken for x and y apart. Across, (0 * 1 + 30 * 2) / 3 gives 20;
// up, only target 1 has weight, so y is 0. With smoothTime 0 one Advance lands exactly on the
// midpoint.
TEST(CameraFollow, MidpointWeighsEachAxisByInfluence) {
    CameraFollow f;
    f.smoothTime = 0;
    f.position = {100, 100};
    f.Add(1, {0, 0}, {1, 1}, 0, {0, 0});
    f.Add(2, {30, 40}, {2, 0}, 0, {0, 0});  // pulls twice as hard across, not at all up
    EXPECT_FLOAT_EQ(f.Midpoint().x, 20);
    EXPECT_FLOAT_EQ(f.Midpoint().y, 0);
    f.Add(1, {0, 0}, {0, 0}, 0, {0, 5});  // re-adding changes the target; now nothing pulls on y
    EXPECT_FLOAT_EQ(f.Midpoint().x, 30);
    EXPECT_FLOAT_EQ(f.Midpoint().y, 100) << "an axis nothing pulls on keeps the camera's coordinate";
    f.Advance(0.02f);
    EXPECT_EQ(f.position, Vec2(30, 100));
}

TEST(CameraFollow, AddAndRemoveOverADurationBlendTheCameraAcross) {
    CameraFollow f;
    f.smoothTime = 0;
    f.Add(1, {0, 0}, {1, 1}, 0, {0, 0});
    f.Advance(0.1f);
    // The duration fades the target's weight in. Half way through, its weight is 0.5 against 1, so
    // x is 100 * 0.5 / 1.5, a third of the way across.
    f.Add(2, {100, 0}, {1, 1}, 1.0f, {0, 0});
    f.Advance(0.5f);
    EXPECT_NEAR(f.position.x, 100.0f / 3, 1e-3) << "half way in, the newcomer has half the pull";
    f.Advance(1.0f);
    EXPECT_NEAR(f.position.x, 50, 1e-3);
    f.Remove(1, 0.5f);
    f.Advance(0.5f);
    EXPECT_NEAR(f.position.x, 100, 1e-3);
    EXPECT_EQ(f.Targets().size(), 1u) << "a target that has faded out is gone";
    f.RemoveAll(0);
    EXPECT_TRUE(f.Targets().empty());
    f.Advance(1);
    EXPECT_NEAR(f.position.x, 100, 1e-3) << "with no targets the camera stays put";
}

TEST(CameraFollow, SmoothsTowardTheMidpointAndKeepsTheViewInBounds) {
    CameraFollow f;
    f.smoothTime = 0.5f;
    f.Add(1, {10, 0}, {1, 1}, 0, {0, 0});
    f.Advance(0.5f);
    EXPECT_NEAR(f.position.x, 10 * (1 - std::exp(-1.0f)), 1e-3);

    f.useBounds = true;
    f.boundsMin = {-50, -20};
    f.boundsMax = {50, 20};
    f.halfView = {20, 30};  // taller than the bounds
    // The view must fit inside the bounds, so x may run from -50 + 20 to 50 - 20 and 45 is held at
    // 30. A view 60 tall cannot fit in 40, so y takes the middle of the bounds.
    f.SetPosition(1, {45, 10});
    f.Snap();
    EXPECT_EQ(f.position, Vec2(30, 0));
}
