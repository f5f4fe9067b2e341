// The dialog and the share notice drawn and read back, over a canvas of a high order that is all red.
// The screen is 64 x 64, so its canvas is 1080 units square (17 units a pixel).
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/ModalPopup.h"
#include "platform/PixelImage.h"
#include "platform/RenderTarget.h"
#include "platform/Scene.h"
#include "platform/SocialShare.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneWorld.h"

namespace {
constexpr Color kRed{1, 0, 0, 1};

// Starts an app that really draws, on a 64 by 64 screen filled with red, so any other colour read
// back comes from an overlay.
class OverlayDraw : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.graphics = true;
        o.width = o.height = 64;
        o.saveDir = Resources::ContentRoot() + "/saves";  // the throw-away folder, never the user's
        app = std::make_unique<App>(o);
        Write("scenes/Hud.yaml", R"(objects:
  - name: Hud
    Canvas: {sortingOrder: 30000}
    children:
      - name: Red
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        CanvasImage: {color: "#ff0000"}
)");
        Scenes::Load("Hud");
    }
    // Runs frames before reading the screen, since a change made by the test shows only once a
    // frame has drawn it.
    PixelImage Shot(int frames = 1) {
        Frames(frames);
        return CaptureScreen(64, 64);
    }
};
}  // namespace

TEST_F(OverlayDraw, TheDialogDrawsAboveEveryCanvasAndGoesAgain) {
    ExpectColor(Shot().At(32, 32), kRed);
    // Title, message and label are empty, so no letters can colour the pixel read from the panel.
    ModalPopup("", "").AddAction("", {}).Show();
    PixelImage shown = Shot(15);
    ExpectColor(shown.At(32, 36), Colors::White, "the panel (a plain block without the menu kit)");
    // A pixel by the corner, outside the panel. Its red was 1 before, so a value between the two
    // limits means a shade that is neither absent nor opaque.
    const Color shade = shown.At(1, 62);
    EXPECT_LT(shade.r, 0.75f) << "the shade darkens the canvas around it";
    EXPECT_GT(shade.r, 0.05f) << "which still shows through";
    ModalPopup::Dismiss();
    ExpectColor(Shot(10).At(32, 32), kRed, "faded out");
}

TEST_F(OverlayDraw, AShareSaysWhereThePictureWentOnScreenForAWhile) {
    std::vector<uint8_t> pixels(2 * 2 * 4, 255);
    ASSERT_FALSE(SocialShare::Share(ShareApp::Facebook, "#quiverdale", 2, 2, pixels).empty());
    PixelImage shown = Shot(15);
    const Rect r =
        SceneWorld::Get().KeptScene().Find("Share Notice/Pill")->GetComponent<LayoutRect>()->CanvasRect();
    // Turns canvas units into pixels: 540 units, the middle of the canvas, become pixel 32.
    const float px = 64 / 1080.0f;
    // Two pixels in from the left edge, so that rounding down cannot pick a pixel outside the
    // pill.
    const int left = int(r.x * px) + 2, middle = int(r.Center().y * px);
    const Color pill = shown.At(left, middle);  // beside the words
    EXPECT_LT(pill.r, 0.5f) << "the dark pill at the foot of the screen";
    // Where letters fall depends on the font, so one pixel clearly greener than the pill is
    // enough. The red canvas has no green and cannot pass for a word.
    bool words = false;
    for (int x = left + 2; x < int(r.Max().x * px) - 2; ++x)
        for (int y = middle - 2; y <= middle + 2; ++y) words = words || shown.At(x, y).g > pill.g + 0.2f;
    EXPECT_TRUE(words) << "light words on it";
    ExpectColor(shown.At(32, 50), kRed, "the rest of the screen stays clear");
    // Forty steps of 0.1 seconds pass 4 seconds in few frames.
    Frames(40, 0.1);
    ExpectColor(Shot().At(left, middle), kRed, "gone after its time");
}
