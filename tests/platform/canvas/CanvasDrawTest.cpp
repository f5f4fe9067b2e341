// Canvases drawn and read back: a 64 x 64 screen with a canvas whose reference is 64 x 64, so one
// canvas unit is one pixel.
#include <gtest/gtest.h>

#include "platform/Binding.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/RenderTarget.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"
#include "platform/text/FontFamily.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Sprite "ui/frame" is 16 x 16 pixels: a red ring 4 pixels wide round a white middle, sliced at 4.
class CanvasDraw : public SceneFixture {
protected:
    // Writes the sheet and its description to disk before the App is built, so the sprite is there
    // whenever the app looks for it.
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        PixelImage page(16, 16, 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Four bytes a pixel in rows of 16: pixel (2, 1) starts at (1 * 16 + 2) * 4 = 72.
                uint8_t* p = &page.pixels[(size_t(y) * 16 + x) * 4];
                // Columns and rows 0 to 3 and 12 to 15 form the ring, which leaves 4 to 11 white.
                // The picture is the same upside down, so the row order of the file doesn't matter
                // here.
                bool ring = x < 4 || y < 4 || x >= 12 || y >= 12;
                p[0] = 255;
                p[1] = p[2] = ring ? 0 : 255;
                p[3] = 255;
            }
        std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
        ASSERT_TRUE(page.SavePng(Resources::BakedRoot() + "/atlas/ui.png"));
        Write("baked/atlas/ui.yaml", R"(image: ui.png
sprites:
  - {name: ui/frame, rect: [0, 0, 16, 16], border: [4, 4, 4, 4]}
)");
        // A clock moved by hand and a fixed seed keep real time and chance out of the pictures.
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = true;
        o.width = o.height = 64;
        app = std::make_unique<App>(o);
    }
    // Wraps the given children in a canvas, loads the scene, runs one frame so that it is laid out
    // and drawn, and reads the screen back. The text is pasted in under "children:", so each child
    // has to begin with six spaces or the YAML no longer nests.
    PixelImage Draw(const std::string& children) {
        Write("scenes/Ui.yaml",
              "objects:\n  - name: Ui\n    Canvas: {referenceSize: [64, 64]}\n    children:\n" + children);
        Scenes::Load("Ui");
        Frames(1);
        return CaptureScreen(64, 64);
    }
};

TEST_F(CanvasDraw, SlicedImagesKeepTheirBorders) {
    // The panel covers x 8 to 56 and y 8 to 32, with y counted upwards.
    PixelImage shot = Draw(R"(      - name: Panel
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [8, 8], size: [48, 24]}
        CanvasImage: {sprite: ui/frame, mode: Sliced}
)");
    ExpectColor(shot.At(9, 9), kRed, "corner");
    ExpectColor(shot.At(10, 20), kRed, "left border");
    // The sliced border ends at 8 + 4 = 12, so x = 14 is white. Plain stretching would make the 16
    // pixel sprite three times as wide and its border 12 pixels.
    ExpectColor(shot.At(14, 20), Colors::White, "just inside: stretched, the border would reach x = 20");
    ExpectColor(shot.At(32, 26), Colors::White, "just below the top border (28 to 32)");
    ExpectColor(shot.At(32, 30), kRed, "top border");
    ExpectColor(shot.At(32, 40), Colors::Black, "outside");
}

TEST_F(CanvasDraw, RadialFillsAndFadedGroups) {
    // The clock image covers x 0 to 32 and y 32 to 64, so its centre is (16, 48) and the three
    // points below each lie in a different quarter.
    PixelImage shot = Draw(R"(      - name: Clock
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [0, 32], size: [32, 32]}
        CanvasImage: {color: "#0000ff", mode: Filled, fillMethod: Radial, fillOrigin: Top, fillAmount: 0.25}
      - name: Faded
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [32, 0], size: [32, 32]}
        CanvasGroup: {alpha: 0.5}
        CanvasImage: {color: "#ffffff"}
)");
    ExpectColor(shot.At(24, 56), kBlue, "a quarter from the top, clockwise: the upper right");
    ExpectColor(shot.At(8, 56), Colors::Black, "upper left");
    ExpectColor(shot.At(24, 40), Colors::Black, "lower right");
    Color half = shot.At(48, 16);
    // White at alpha 0.5 over black gives 0.5; the tolerance leaves room for rounding to 8 bits.
    EXPECT_NEAR(half.r, 0.5f, 0.03f) << "half-faded white over black";
}

TEST_F(CanvasDraw, ScrollViewportsClipWhatIsBelow) {
    // The viewport covers 16 to 48 both ways. The content starts at 16 - 8 = 8 and runs to 72, so
    // (12, 20) and (52, 52) lie on the content and would be red without clipping. After lies
    // wholly outside the viewport and would vanish if the clip stayed on.
    PixelImage shot = Draw(R"(      - name: View
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [16, 16], size: [32, 32]}
        ScrollView: {content: Content}
        children:
          - name: Content
            LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [-8, -8], size: [64, 64]}
            CanvasImage: {color: "#ff0000"}
      - name: After
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [0, 0], size: [8, 8]}
        CanvasImage: {color: "#0000ff"}
)");
    ExpectColor(shot.At(20, 20), kRed, "inside the viewport");
    ExpectColor(shot.At(12, 20), Colors::Black, "content left of the viewport is cut");
    ExpectColor(shot.At(52, 52), Colors::Black, "and above-right of it");
    ExpectColor(shot.At(4, 4), kBlue, "what follows the clipped list is not clipped");
}

TEST_F(CanvasDraw, TextsDrawInTheirBoxes) {
    if (!FontFamily::Default()) GTEST_SKIP() << "the game's font is not installed";
    PixelImage shot = Draw(R"(      - name: Label
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [4, 20], size: [56, 24]}
        CanvasText: {text: "<b>HI</b>", fontSize: 24, color: "#ff0000", align: Center, verticalAlign: Middle}
)");
    // Counts the clearly red pixels on both sides of the box edge. The box is half-open, x 4 to 59
    // and y 20 to 43, to match its size of 56 x 24.
    int inside = 0, outside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool lit = shot.At(x, y).r > 0.5f;
            bool inBox = x >= 4 && x < 60 && y >= 20 && y < 44;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    // Only 40 of the box's 1344 pixels, so the check doesn't hang on the exact shapes of the
    // letters.
    EXPECT_GT(inside, 40) << "the letters show";
    EXPECT_EQ(outside, 0) << "and only in their box";
}

TEST_F(CanvasDraw, WorldCanvasesStandInTheWorldAndTakeTouches) {
    // An orthographic size of 32 is half the height of the view, so 64 world units fill 64 pixels.
    // With the camera at (32, 32), world x and y equal pixel x and y.
    Write("scenes/World.yaml", R"(objects:
  - name: Camera
    at: [32, 32, -10]
    Camera: {orthographic: true, orthographicSize: 32, clearFlags: SolidColor, backgroundColor: "#000000"}
  - name: Sign
    at: [32, 32, 0]
    Canvas: {space: World, referenceSize: [200, 100], worldScale: 0.2}
    children:
      - name: Board
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        CanvasImage: {color: "#0000ff", touchable: false}
      - name: Go
        LayoutRect: {anchorMin: [1, 0.5], anchorMax: [1, 0.5], pivot: [1, 0.5], size: [60, 60]}
        CanvasImage: {color: "#ff0000"}
        Button: {}
)");
    Scenes::Load("World");
    Frames(1);
    PixelImage shot = CaptureScreen(64, 64);
    // 200 x 100 units at 0.2: 40 x 20 world units about (32, 32), so x 12..52 and y 22..42.
    ExpectColor(shot.At(20, 32), kBlue, "the board");
    // 60 units at 0.2 make a button 12 world units wide against the right edge: x 40 to 52 and y
    // 26 to 38.
    ExpectColor(shot.At(48, 32), kRed, "the button at its right edge");
    // The sign ends at y = 42, so this point is 3 pixels above it.
    ExpectColor(shot.At(20, 45), Colors::Black, "above the sign");

    int clicks = 0;
    Scenes::Find("World")->Find("Sign/Go")->GetComponent<Button>()->onClick.listeners.Add(this,
                                                                                          [&] { ++clicks; });
    std::string why;
    auto at = Binding::LocateTap("Go", why);
    // The position is dereferenced below, so a failed search has to end the test here and print
    // its reason.
    ASSERT_TRUE(at) << why;
    // The middle of the button, 52 - 6 = 46, and not its pivot, which lies on the edge at 52.
    EXPECT_NEAR(at->x, 46, 0.01f);
    EXPECT_NEAR(at->y, 32, 0.01f);
    // Press and release go into separate frames with the same finger number, so they count as one
    // touch that begins and ends.
    Input::Queue({InputEvent::Kind::FingerDown, 1, *at});
    Frames(1);
    Input::Queue({InputEvent::Kind::FingerUp, 1, *at});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
