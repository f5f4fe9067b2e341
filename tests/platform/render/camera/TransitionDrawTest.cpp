// The transition's overlay, drawn: it covers the world in its colour and goes again.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/CameraRig2D.h"
#include "platform/PixelImage.h"
#include "platform/RenderTarget.h"
#include "platform/Scene.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
class TransitionDraw : public SceneFixture {
protected:
    // The app is built here with graphics on and a 64 by 64 view, the same size that Shot()
    // captures, so 32 is the middle and 63 the last pixel. The scene holds nothing but the camera,
    // which makes its red background the whole world.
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
    // A frame is run before the capture, so a fade set just before the call is already in the
    // picture.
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
    // The camera is a perspective one, so the overlay has to fill its view at that depth. A quad
    // too small would still pass in the middle and show red at a corner.
    for (auto [x, y] : {std::pair{0, 0}, {63, 63}, {32, 32}, {0, 63}})
        ExpectColor(covered.At(x, y), Color{0, 0, 1, 1}, "corners too");
    fade->FadeBack(0);
    ExpectColor(Shot().At(32, 32), Color{1, 0, 0, 1});
}
