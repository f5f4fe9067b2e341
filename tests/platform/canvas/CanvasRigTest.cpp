// Rigs drawn on a screen canvas and read back: a 64 x 64 screen with a canvas whose reference is
// 64 x 64, so one canvas unit is one pixel.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/CanvasRig.h"
#include "platform/PixelImage.h"
#include "platform/SkeletalRig.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

// The figure spans rig (0, 0)..(32, 32): a red square, and over it a blue one in its upper right
// quarter. Its rect is 64 x 32 from the screen's lower left, so it fits at one pixel per rig unit,
// centred: red over x 16..48, blue over x 32..48 and y 16..32.
class CanvasRigTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        PixelImage page(16, 16, 4);
        std::fill(page.pixels.begin(), page.pixels.end(), uint8_t(255));
        std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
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
  wide:
    front: {b: {sprite: test/box, at: [16, 24], size: [32, 16]}}
)");
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = true;
        o.width = o.height = 64;
        app = std::make_unique<App>(o);
        Write("scenes/Ui.yaml", R"(objects:
  - name: Ui
    Canvas: {referenceSize: [64, 64]}
    children:
      - name: Figure
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [0, 0], size: [64, 32]}
        RigAnimation: {rig: figure}
        CanvasRig: {}
)");
        SceneObject* figure = Scenes::Load("Ui")->Find("Ui/Figure");
        ASSERT_NE(figure, nullptr);
        animation = figure->GetComponent<RigAnimation>();
        graphic = figure->GetComponent<CanvasRig>();
    }
    PixelImage Shot() {
        Frames(1);
        return CaptureScreen(64, 64);
    }

    RigAnimation* animation = nullptr;
    CanvasRig* graphic = nullptr;
};
}  // namespace

TEST_F(CanvasRigTest, FitsItsRectAndDrawsSlotsInOrderInOneBatch) {
    PixelImage shot = Shot();
    ExpectColor(shot.At(20, 8), kRed, "lower left of the figure");
    ExpectColor(shot.At(40, 24), kBlue, "the later slot on top");
    ExpectColor(shot.At(20, 24), kRed);
    ExpectColor(shot.At(10, 16), Colors::Black, "left of the centred figure");
    ExpectColor(shot.At(52, 16), Colors::Black, "right of it");
    ExpectColor(shot.At(32, 40), Colors::Black, "above the rect");
    EXPECT_EQ(app->System<CanvasSystem>()->DrawCalls(), 1);

    // A taller rect scales the figure up: 64 x 64 takes it at two pixels per unit.
    graphic->Object().GetComponent<LayoutRect>()->size = {64, 64};
    shot = Shot();
    ExpectColor(shot.At(8, 8), kRed);
    ExpectColor(shot.At(40, 40), kBlue);
    ExpectColor(shot.At(20, 40), kRed);
}

TEST_F(CanvasRigTest, FlipSkinAndColoursComeThroughTheRig) {
    animation->SetFlipX(true);
    PixelImage shot = Shot();
    ExpectColor(shot.At(24, 24), kBlue, "mirrored within the same box");
    ExpectColor(shot.At(40, 24), kRed);
    ExpectColor(shot.At(10, 16), Colors::Black, "still centred");

    animation->SetFlipX(false);
    ASSERT_TRUE(animation->SetSkin("wide"));
    animation->Rig().FindSlot("back")->SetColor(kGreen);
    graphic->color = Color(1, 1, 1, 0.5f);
    shot = Shot();
    ExpectColor(shot.At(20, 24), Color(0, 0.25f, 0.5f, 1), "the wide skin's front, both at half alpha");
    ExpectColor(shot.At(20, 8), kGreen * 0.5f, "the slot's own colour");
}
