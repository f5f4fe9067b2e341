#pragma once
// One GL context for the whole test run (windows are slow to make), and a 64 x 64 target in which
// one world unit is one pixel: world (0, 0) is the lower-left pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/CameraView.h"
#include "platform/DrawQueue.h"
#include "platform/GpuContext.h"
#include "platform/RenderTarget.h"

inline GpuContext& TestGpu() {
    static std::unique_ptr<GpuContext> context = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return std::make_unique<GpuContext>(GpuContext::Options{.width = 64, .height = 64});
    }();
    return *context;
}

class GpuTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        TestGpu();
        target = std::make_unique<RenderTarget>(kSize, kSize);
        queue = std::make_unique<DrawQueue>();
        camera.orthographic = true;
        camera.orthographicSize = kSize / 2.0f;
        camera.position = {kSize / 2.0f, kSize / 2.0f, -10};
        camera.screenSize = {kSize, kSize};
    }

    /// Binds the target, begins and clears; submit, then Finish.
    void Start(Color ambient = Colors::White, Color background = Colors::Black) {
        target->Bind();
        queue->Begin(camera, ambient);
        queue->Clear(background);
    }
    PixelImage Finish() {
        queue->Flush();
        return target->ReadPixels();
    }

    /// An axis-aligned rectangle at depth z with uv over the whole texture.
    static Geometry Box(Rect r, float z = 0, Color color = Colors::White) {
        Geometry g;
        Vec3 c[4] = {{r.x, r.y, z},
                     {r.x + r.width, r.y, z},
                     {r.x + r.width, r.y + r.height, z},
                     {r.x, r.y + r.height, z}};
        Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        g.AddQuad(c, uv, ColorBytes(color));
        return g;
    }

    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<DrawQueue> queue;
    CameraView camera;
};

/// Colours compared to within a byte or two.
inline void ExpectColor(Color actual, Color expected, const char* where = "") {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}
