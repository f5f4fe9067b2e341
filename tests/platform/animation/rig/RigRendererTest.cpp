// A rig drawn in a real scene and read back.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/PixelImage.h"
#include "platform/RenderSystem.h"
#include "platform/SkeletalRig.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Fully saturated colours, so that a red, a blue and a black background pixel cannot be confused.
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A 64 x 64 screen showing world (0, 0)..(64, 64). The figure stands at (10, 10): a red 32-unit square
// from its origin up and right, and over it a blue 16-unit square in the red one's upper right quarter.
class RigRendererTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        Write("project.yaml", "tags: [MainCamera]\nlayers: [Default]\nsortingLayers: [Default]\n");
        PixelImage page(16, 16, 4);
        // The page is solid white, so a slot's colour comes through the tint unchanged.
        std::fill(page.pixels.begin(), page.pixels.end(), uint8_t(255));
        std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
        // A fatal failure here ends SetUp and keeps the test body from running, so figure is not
        // used while still null.
        ASSERT_TRUE(page.SavePng(Resources::BakedRoot() + "/atlas/test.png"));
        Write("baked/atlas/test.yaml",
              "image: test.png\npixelsPerUnit: 1\nsprites:\n  - {name: test/box, rect: [0, 0, 16, 16]}\n");
        Write("rigs/figure.yaml", R"(bones: [{name: root}]
slots:
  - {name: back, bone: root, color: "#ff0000", attachment: a}
  - {name: front, bone: root, color: "#0000ff", attachment: b}
skins:
  default:
    back: {a: {sprite: test/box, at: [16, 16], size: [32, 32]}}
    front: {b: {sprite: test/box, at: [24, 24], size: [16, 16]}}
)");
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = true;
        o.width = o.height = 64;
        // The app is built here with graphics on and a 64 x 64 screen, after the project, atlas
        // and rig files are in place. An orthographic size of 32 is half the view's height, so one
        // world unit covers one pixel.
        app = std::make_unique<App>(o);
        Write("scenes/Test.yaml", R"(objects:
  - name: Camera
    at: [32, 32, -10]
    tags: [MainCamera]
    Camera: {orthographic: true, orthographicSize: 32, clearFlags: SolidColor, backgroundColor: "#000000"}
  - name: Figure
    at: [10, 10]
    RigAnimation: {rig: figure}
    RigRenderer: {}
)");
        figure = Scenes::Load("Test")->Find("Figure")->GetComponent<RigAnimation>();
    }
    // Runs a frame before reading the screen, so that a change such as SetFlipX has reached the
    // picture.
    PixelImage Shot() {
        Frames(1);
        return CaptureScreen(64, 64);
    }

    // Owned by the loaded scene; the fixture only borrows it.
    RigAnimation* figure = nullptr;
};
}  // namespace

TEST_F(RigRendererTest, SlotsDrawInOrderInOneBatchAndFlipAboutTheOrigin) {
    PixelImage image = Shot();
    // In world units the red square covers 10 to 42 and the blue one 26 to 42 on both axes. The
    // sampled points lie well inside or outside these, so they hold whether rows are counted from
    // the top or the bottom.
    ExpectColor(image.At(30, 30), kBlue, "the later slot on top");
    ExpectColor(image.At(15, 32), kRed);
    ExpectColor(image.At(5, 32), Colors::Black);
    // Both slots use the same atlas page and differ only in tint and place, so one draw call is
    // enough.
    EXPECT_EQ(RenderSystem::Current()->LastDrawCalls(), 1);

    figure->SetFlipX(true);  // now from x = -22 to 10
    image = Shot();
    ExpectColor(image.At(15, 32), Colors::Black);
    ExpectColor(image.At(5, 32), kRed);
}
