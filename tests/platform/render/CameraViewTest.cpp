/*
 * Checks the camera's conversions between world, viewport and screen, and its frustum test,
 * against positions worked out by hand. Most cases run on a perspective and an orthographic camera
 * that share position and screen size, so what differs between them comes from the projection.
 */
#include "platform/CameraView.h"

#include <gtest/gtest.h>

namespace {
CameraView Perspective() {
    CameraView c;
    c.position = {10, 5, -50};
    c.fieldOfView = 60;
    c.screenSize = {1920, 1080};
    return c;
}

CameraView Orthographic() {
    CameraView c = Perspective();
    c.orthographic = true;
    c.orthographicSize = 60;
    return c;
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CameraViewTest, CentreOfViewIsStraightAhead) {
    for (const CameraView& c : {Perspective(), Orthographic()}) {
        // The third value is the distance in front of the camera: 0 - (-50) = 50.
        ExpectNear(c.WorldToViewport({10, 5, 0}), {0.5f, 0.5f, 50});
        ExpectNear(c.WorldToScreen({10, 5, 0}), {960, 540, 50});
        // +x is to the right and +y up on screen: no mirror from looking along +z.
        Vec3 right = c.WorldToScreen({20, 5, 0}), up = c.WorldToScreen({10, 15, 0});
        EXPECT_GT(right.x, 960);
        EXPECT_GT(up.y, 540);
    }
}

TEST(CameraViewTest, ScreenAndWorldRoundTrip) {
    // Taken by value, as each camera is changed below. With roll and a viewport over the middle
    // half of the screen, both directions must apply the same turn and the same rectangle to get
    // back to the start.
    for (CameraView c : {Perspective(), Orthographic()}) {
        c.roll = 20;
        c.viewport = {0.25f, 0, 0.5f, 1};
        for (Vec3 world : {Vec3(0, 0, 0), Vec3(30, -20, 0), Vec3(-12, 7, 40)}) {
            Vec3 screen = c.WorldToScreen(world);
            ExpectNear(c.ScreenToWorld(screen), world, 1e-2f);
            ExpectNear(c.ViewportToWorld(c.WorldToViewport(world)), world, 1e-2f);
        }
    }
}

TEST(CameraViewTest, PerspectiveShowsParallaxOrthographicDoesNot) {
    CameraView p = Perspective(), o = Orthographic();
    // The same offset from the centre looks smaller further back in perspective only.
    float nearX = p.WorldToScreen({20, 5, 0}).x, farX = p.WorldToScreen({20, 5, 50}).x;
    // The second point is 100 away instead of 50, so it lands half as far from the centre column.
    EXPECT_GT(nearX, farX);
    EXPECT_NEAR(o.WorldToScreen({20, 5, 0}).x, o.WorldToScreen({20, 5, 50}).x, 1e-3f);
    // orthographicSize is half the visible height, so 60 gives 120 at any distance.
    EXPECT_NEAR(o.ViewHeightAt(50), 120, 1e-4f);
    EXPECT_NEAR(p.ViewHeightAt(50), 2 * 50 * std::tan(glm::radians(30.0f)), 1e-3f);
}

TEST(CameraViewTest, FrustumBoxTest) {
    struct Case {
        const char* name;
        Bounds box;
        bool visible;
    };
    // Perspective camera at (10, 5, -50): the plane z = 0 shows about 102 x 58 around (10, 5).
    const Case cases[] = {
        {"in the middle", {{10, 5, 0}, {1, 1, 1}}, true},
        {"crossing the right edge", {{62, 5, 0}, {2, 2, 2}}, true},
        {"beyond the right edge", {{70, 5, 0}, {2, 2, 2}}, false},
        {"above the view", {{10, 40, 0}, {2, 2, 2}}, false},
        {"behind the camera", {{10, 5, -60}, {1, 1, 1}}, false},
        {"far back but wide enough", {{10, 5, 200}, {1, 1, 1}}, true},
        {"past the far plane", {{10, 5, 2000}, {1, 1, 1}}, false},
        {"enclosing the camera", {{10, 5, -50}, {500, 500, 500}}, true},
    };
    // At z = 0 the view ends at about x = 61.3 and y = 33.9. The box at x = 62 starts at 60 and
    // still shows; the one at 70 starts at 68 and does not.
    Frustum planes = Perspective().FrustumPlanes();
    for (const auto& c : cases) EXPECT_EQ(CameraView::TestBox(planes, c.box), c.visible) << c.name;
    // With normals of length 1, distances to the planes are in world units and can be compared
    // with box sizes.
    for (const auto& plane : planes) EXPECT_NEAR(glm::length(plane.normal), 1, 1e-4f);
}
}  // namespace
