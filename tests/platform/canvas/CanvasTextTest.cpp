// Texts on the canvas: laid out in their rectangles, fitted at every window shape, and translated.
#include "CanvasFixture.h"
#include "platform/CanvasText.h"
#include "platform/text/FontFamily.h"

namespace {

class CanvasTextTest : public CanvasFixture {
protected:
    // The term table is written before MakeApp, so the file is already in place when the app is
    // built.
    void SetUp() override {
        SceneFixture::SetUp();
        Write("text/en.yaml", "Menu:\n  Title: Fly through the overgrown valley and bring every seed home\n");
        MakeApp();
    }
};

TEST_F(CanvasTextTest, AutoSizedTextsFitTheirBoxAtEveryWindowShape) {
    // The sizes and quads checked below need a real font, so without one the test is skipped
    // instead of failing.
    if (!FontFamily::Default()) GTEST_SKIP() << "the game's font is not installed";
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Title
        LayoutRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], position: [0, -40], size: [-200, 200]}
        CanvasText: {autoSize: true, minSize: 20, maxSize: 140, align: Center}
        LocalizedText: {term: Menu/Title}
)");
    auto* title = Get<CanvasText>("Ui/Title");
    EXPECT_EQ(title->text.substr(0, 3), "Fly") << "the term table's text reached the canvas";
    float sizes[2] = {0, 0};
    int i = 0;
    // One window is 4:3 and the other about 2.33:1, so the fit has to be worked out again after
    // each Resize. The frame in between lets that happen before the layout is read.
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
        app->Resize(w, h);
        Frames(1);
        const TextLayoutResult& layout = title->Layout();
        Rect box = Get<LayoutRect>("Ui/Title")->CanvasRect();
        EXPECT_FALSE(layout.overflows) << w << "x" << h;
        // The 0.1 % slack takes up float rounding when the fitted size lands right on the edge of
        // the box.
        EXPECT_LE(layout.textSize.x, box.width * 1.001f) << w << "x" << h;
        EXPECT_LE(layout.textSize.y, box.height * 1.001f) << w << "x" << h;
        // A glyph's quad reaches past its ink by the distance field's spread.
        float spread = layout.fontSize * FontFamily::FieldSpread / FontFamily::FieldPixelsPerEm;
        // ASSERT stops at the first stray glyph, so one bad layout does not report every quad.
        for (const TextQuad& q : layout.quads) {
            ASSERT_GE(q.position.x, box.x - spread) << "glyphs stay inside the box";
            ASSERT_LE(q.position.x + q.size.x, box.x + box.width + spread);
        }
        sizes[i++] = layout.fontSize;
    }
    EXPECT_LT(sizes[0], sizes[1]) << "the narrower window gets smaller type";
}

}  // namespace
