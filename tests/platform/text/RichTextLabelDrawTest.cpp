// World labels drawn through the renderer and read back: a 64 x 64 screen on world (0, 0)..(64, 64).
#include <gtest/gtest.h>

#include "platform/RenderTarget.h"
#include "platform/RichTextLabel.h"
#include "platform/Scene.h"
#include "platform/render/GpuTest.h"
#include "platform/scene/SceneFixture.h"

namespace {
constexpr Color kRed{1, 0, 0, 1};

// Sets up a scene whose screen and world units coincide, so font sizes and positions in the tests
// can be read as pixels. Open() writes and loads a scene with one label, and Shot() draws it and
// reads the screen back.
class RichTextLabelDraw : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TestGpu();
        Write("project.yaml", "tags: [MainCamera]\nlayers: [Default]\nsortingLayers: [Default]\n");
        // The sprite page is solid white, so any tint from the label's colour would show in the
        // captured pixels.
        PixelImage page(16, 16, 4);
        std::fill(page.pixels.begin(), page.pixels.end(), uint8_t(255));
        std::filesystem::create_directories(Resources::BakedRoot() + "/atlas");
        ASSERT_TRUE(page.SavePng(Resources::BakedRoot() + "/atlas/icons.png"));
        Write("baked/atlas/icons.yaml",
              "image: icons.png\nsprites:\n  - {name: icons/box, rect: [0, 0, 16, 16]}\n");
        clock = std::make_shared<ManualClock>();
        AppOptions o;
        o.clock = clock;
        o.seed = 7;
        o.graphics = true;
        o.width = o.height = 64;
        app = std::make_unique<App>(o);
    }

    // The label argument is a YAML flow mapping pasted in as the component's fields. The reference
    // returned belongs to the scene just loaded.
    RichTextLabel& Open(const std::string& label) {
        Write("scenes/Test.yaml", R"(objects:
  - name: Camera
    at: [32, 32, -10]
    tags: [MainCamera]
    Camera: {orthographic: true, orthographicSize: 32, clearFlags: SolidColor, backgroundColor: "#000000"}
  - name: Label
    at: [32, 32]
    RichTextLabel: )" + label + "\n");
        return *Scenes::Load("Test")->Find("Label")->GetComponent<RichTextLabel>();
    }

    PixelImage Shot() {
        // Runs a frame first, so that fields changed since the last shot are in the picture.
        Frames(1);
        return CaptureScreen(64, 64);
    }
};
}  // namespace

TEST_F(RichTextLabelDraw, GlyphsDrawSharpInTheirColourAndFadeWithTheLabel) {
    RichTextLabel& label = Open(
        "{text: I, size: [60, 60], fontSize: 48, align: Center, verticalAlign: Middle, color: \"#ff0000\"}");
    PixelImage image = Shot();
    ExpectColor(image.At(32, 32), kRed, "inside the stem");
    ExpectColor(image.At(20, 32), Colors::Black, "beside the stem");
    ExpectColor(image.At(32, 60), Colors::Black, "above the letter");
    // The edge is about a pixel wide, not smeared over the field's reach.
    int partial = 0;
    // The row through the middle crosses the stem's left and right edges. Four partly covered
    // pixels allow two for each edge.
    for (int x = 0; x < 64; ++x) {
        const float r = image.At(x, 32).r;
        partial += r > 0.1f && r < 0.9f;
    }
    EXPECT_LE(partial, 4);

    // The field is set directly, with no call to tell the label, and the next frame must still
    // pick it up.
    label.color.a = 0;
    ExpectColor(Shot().At(32, 32), Colors::Black, "faded out");
}

TEST_F(RichTextLabelDraw, InlineSpritesDrawUntinted) {
    Open(
        "{text: \"<sprite name=box>\", spriteFolder: icons/, size: [60, 60], fontSize: 24, align: Center, "
        "verticalAlign: Middle, color: \"#ff0000\"}");
    PixelImage image = Shot();
    ExpectColor(image.At(32, 32), Colors::White, "the picture, not tinted by the text colour");
    // This pixel is at the corner of the 60 unit box, well outside a picture one line high.
    ExpectColor(image.At(2, 2), Colors::Black);
}

TEST_F(RichTextLabelDraw, SpriteNamesStayInsideTheirFolder) {
    // Simply joined, folder and name would give other/../icons/box, which leads to the picture
    // that does exist. The name must be refused instead.
    RichTextLabel& label = Open("{text: \"<sprite name=../icons/box>\", spriteFolder: other/}");
    ASSERT_EQ(label.Layout().quads.size(), 1u);
    EXPECT_EQ(label.Layout().quads[0].kind, TextQuadKind::Glyph) << "the stand-in, not the picture";
    label.text = "<sprite name=box>";
    EXPECT_EQ(label.Layout().quads.at(0).kind, TextQuadKind::Glyph) << "no such sprite in other/";
    // The text stays the same here, so the folder alone has to trigger the new layout.
    label.spriteFolder = "icons/";
    EXPECT_EQ(label.Layout().quads.at(0).kind, TextQuadKind::Sprite) << "a new folder lays out again";
}

TEST_F(RichTextLabelDraw, SmallGlyphsKeepTheirThinStrokes) {
    // A glyph's ink, summed over the screen and divided by its size squared, is its area in ems and
    // must not depend on the size or on where the glyph falls between pixels. Strokes of a pixel or
    // less (the f's stem, the y's tail at the size of a button's small print) must not fade out.
    auto ink = [&](const char* glyph, float size, float shift) {
        RichTextLabel& label =
            Open(std::string("{text: ") + glyph + ", size: [60, 60], fontSize: " + std::to_string(size) +
                 ", align: Center, verticalAlign: Middle}");
        // The vertical shift differs from the horizontal one, 0.35 against 0.5 for instance, so
        // the two axes meet the pixel grid at different offsets.
        label.Object().SetLocalPosition({32 + shift, 32 + shift * 0.7f, 0});
        PixelImage image = Shot();
        float sum = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) sum += image.At(x, y).r;
        // Dividing by the square makes sizes comparable: a glyph covering a tenth of its em square
        // sums to about 230 at size 48 and 6.4 at size 8, and both give 0.1.
        return sum / (size * size);
    };
    for (const char* glyph : {"f", "y"}) {
        const float large = ink(glyph, 48, 0);
        // Guards the division below: a blank reference picture would make the shares meaningless.
        ASSERT_GT(large, 0.05f) << glyph;
        for (float size : {8.0f, 10.0f, 12.0f})
            for (float shift : {0.0f, 0.25f, 0.5f}) {
                const float share = ink(glyph, size, shift) / large;
                // The bounds are uneven on purpose of the check: a small glyph may come out up to
                // 40 percent heavier, but may lose no more than 15 percent of its ink.
                EXPECT_GT(share, 0.85f) << glyph << " at " << size << ", shifted " << shift;
                EXPECT_LT(share, 1.4f) << glyph << " at " << size << ", shifted " << shift;
            }
    }
}
