// The transition's overlay, drawn: it covers the world in its colour and goes again.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/CameraRig2D.h"
#include "platform/PixelImage.h"
#include "platform/RenderTarget.h"
#include "platform/Scene.h"
#include "platform/SocialShare.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
class TransitionDraw : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        Write("project.yaml", "tags: [MainCamera]\nlayers: [Default]\nsortingLayers: [Default, Front]\n");
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.graphics = true;
        o.width = o.height = 64;
        app = std::make_unique<App>(o);
        // A perspective camera with a roll of shake room, over a world of red.
        Write("scenes/Test.yaml", R"(objects:
  - name: Camera
    at: [0, 0, -50]
    tags: [MainCamera]
    Camera: {fieldOfView: 60, clearFlags: SolidColor, backgroundColor: "#ff0000"}
    CameraRig2D: {}
    CameraTransitions: {color: "#0000ff"}
)");
        Scenes::Load("Test");
        fade = Scenes::Find("Test")->Find("Camera")->GetComponent<CameraTransitions>();
    }
    PixelImage Shot() {
        Frames(1);
        return CaptureScreen(64, 64);
    }
    CameraTransitions* fade = nullptr;
};
}  // namespace

TEST_F(TransitionDraw, CoversTheWholeViewInItsColourAndUncoversAgain) {
    ExpectColor(Shot().At(32, 32), Color{1, 0, 0, 1});
    fade->FadeToColor(Color{0, 0, 1, 1}, 0);
    PixelImage covered = Shot();
    for (auto [x, y] : {std::pair{0, 0}, {63, 63}, {32, 32}, {0, 63}})
        ExpectColor(covered.At(x, y), Color{0, 0, 1, 1}, "corners too");
    fade->FadeBack(0);
    ExpectColor(Shot().At(32, 32), Color{1, 0, 0, 1});
}

TEST_F(TransitionDraw, AShareSaysWhereThePictureWentOnScreenForAWhile) {
    ExpectColor(Shot().At(32, 4), Color{1, 0, 0, 1});
    std::vector<uint8_t> pixels(2 * 2 * 4, 255);
    ASSERT_FALSE(SocialShare::Share(ShareApp::Facebook, "#quiverdale", 2, 2, pixels).empty());
    PixelImage shown = Shot();
    const Color band = shown.At(2, 7);  // beside the words
    EXPECT_LT(band.r, 0.5f) << "the dark band at the foot of the view";
    bool words = false;
    for (int x = 8; x < 56; ++x) words = words || shown.At(x, 7).g > 0.5f;
    EXPECT_TRUE(words) << "light words on it";
    ExpectColor(shown.At(32, 50), Color{1, 0, 0, 1}, "the rest of the view stays clear");
    Frames(40, 0.1);
    ExpectColor(Shot().At(2, 7), Color{1, 0, 0, 1}, "gone after its time");
}
