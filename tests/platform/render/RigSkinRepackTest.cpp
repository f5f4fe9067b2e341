// A skin dressed from two atlas pages, repacked onto one runtime page, drawn and read back.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/PixelImage.h"
#include "platform/RenderSystem.h"
#include "platform/SkeletalRig.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

void SavePage(const std::string& file, int width, int height, const std::function<Color(int, int)>& at) {
    PixelImage page(width, height, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::u8vec4 c = ColorBytes(at(x, y));
            uint8_t* p = &page.pixels[(size_t(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
    ASSERT_TRUE(page.SavePng(Resources::BakedRoot() + "/atlas/" + file));
}

// Page one holds "one/split", red over green (rows from the top), beside a white block that must not
// show; page two holds "two/blue". The figure stands at (10, 10) on a 64 x 64 screen of world units:
// the split square over rig (0, 0)..(32, 32), the blue one over its upper right quarter.
class RigSkinRepackTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        Write("project.yaml", "tags: [MainCamera]\nlayers: [Default]\nsortingLayers: [Default]\n");
        SavePage("one.png", 16, 8, [](int x, int y) {
            return x >= 8 ? Colors::White : y < 4 ? kRed : kGreen;
        });
        SavePage("two.png", 8, 8, [](int, int) { return kBlue; });
        Write("baked/atlas/one.yaml",
              "image: one.png\nsprites:\n  - {name: one/split, rect: [0, 0, 8, 8]}\n");
        Write("baked/atlas/two.yaml", "image: two.png\nsprites:\n  - {name: two/blue, rect: [0, 0, 8, 8]}\n");
        Write("rigs/figure.yaml", R"(bones: [{name: root}]
slots:
  - {name: back, bone: root, attachment: a}
  - {name: front, bone: root, attachment: b}
skins:
  default:
    back: {a: {sprite: one/split, at: [16, 16], size: [32, 32]}}
    front: {b: {sprite: two/blue, at: [24, 24], size: [16, 16]}}
)");
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = true;
        o.width = o.height = 64;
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
    PixelImage Shot() {
        Frames(1);
        return CaptureScreen(64, 64);
    }
    void ExpectFigure(const PixelImage& shot) {
        ExpectColor(shot.At(20, 16), kGreen, "the split sprite's lower half");
        ExpectColor(shot.At(20, 36), kRed, "its upper half");
        ExpectColor(shot.At(38, 38), kBlue, "the front slot, from the other page");
        ExpectColor(shot.At(5, 30), Colors::Black);
    }

    RigAnimation* figure = nullptr;
};
}  // namespace

TEST_F(RigSkinRepackTest, SkinFromTwoPagesDrawsTheSameInOneBatch) {
    ExpectFigure(Shot());
    EXPECT_EQ(RenderSystem::Current()->LastDrawCalls(), 2);

    std::shared_ptr<const RigSkin> skin = figure->Rig().Data()->DefaultSkin();
    std::optional<RigSkin> packed = RepackSkinOntoAtlas(*skin, MakeRepackRequest(*skin, "dressed"));
    ASSERT_TRUE(packed);
    figure->Rig().Pose().SetSkin(*packed);
    ExpectFigure(Shot());
    EXPECT_EQ(RenderSystem::Current()->LastDrawCalls(), 1);

    // A name already used is refused, as is a sprite on no atlas page.
    EXPECT_FALSE(RepackSkinOntoAtlas(*skin, MakeRepackRequest(*skin, "dressed")));
    RigRepackRequest missing = MakeRepackRequest(*skin, "other");
    missing.sprites.push_back("nowhere/sprite");
    EXPECT_FALSE(RepackSkinOntoAtlas(*skin, missing));
}
