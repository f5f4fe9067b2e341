// The letter-box bars slide in and out as asked, and the content shows the figure and line the
// options ask for.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "platform/SkeletalRig.h"
#include "quests/cinematics/CinematicContent.h"
#include "quests/cinematics/Cinematics.h"
#include "ui/UiFixture.h"

namespace {
// The bars have no size of their own, so their anchors alone give their height. The top bar spans
// 0.88 to 1 when in and shrinks to nothing as its lower anchor goes to 1; the bottom bar does the
// same with its upper anchor, from 0.12 to 0.
class Letterbox : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The rig has to exist before the scene that names it is opened. Its one clip is `wave`,
        // so `none` matches no clip of it.
        Write("rigs/figure.yaml", "bones: [{name: root}]\nclips:\n  wave: {duration: 1}\n");
        Open(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Cinematics
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        Cinematics: {TopBar: Top, BottomBar: Bottom, content: Content}
        children:
          - {name: Top, LayoutRect: {anchorMin: [0, 0.88], anchorMax: [1, 1], size: [0, 0]}, CanvasImage: {}}
          - {name: Bottom, LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 0.12], size: [0, 0]}, CanvasImage: {}}
          - name: Content
            LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            CinematicContent: {TextField: Text, rigGraphic: Figure}
            children:
              - {name: Text, LayoutRect: {size: [1200, 100]}, CanvasText: {}, TextReveal: {}}
              - {name: Figure, LayoutRect: {size: [300, 300]}, RigAnimation: {rig: figure}, CanvasRig: {}}
)");
        cinematics = Get<Cinematics>("Canvas/Cinematics");
        top = Get<LayoutRect>("Canvas/Cinematics/Top");
        bottom = Get<LayoutRect>("Canvas/Cinematics/Bottom");
        content = Get<CinematicContent>("Canvas/Cinematics/Content");
        // A second passes before the first check, so a test meets the bars at rest.
        Run(1);
    }
    Cinematics* cinematics = nullptr;
    LayoutRect *top = nullptr, *bottom = nullptr;
    CinematicContent* content = nullptr;
};
}  // namespace

TEST_F(Letterbox, BarsStartOutAndOpenOnlyWhereAsked) {
    EXPECT_FALSE(cinematics->IsActive);
    EXPECT_FLOAT_EQ(top->anchorMin.y, 1);
    EXPECT_FLOAT_EQ(bottom->anchorMax.y, 0);
    cinematics->SetCinematic(Cinematics::CinematicState::close);
    Run(1);
    EXPECT_FLOAT_EQ(top->anchorMin.y, 1) << "closing bars that are out does nothing to them";

    // Only the bottom bar is switched off; the other options keep their defaults. The top bar
    // comes back to 0.88, the anchor it was laid out with.
    CinematicContentOptions topOnly;
    topOnly.BottomBar = false;
    cinematics->SetCinematic(Cinematics::CinematicState::open, topOnly);
    Run(1);
    EXPECT_NEAR(top->anchorMin.y, 0.88f, 1e-4);
    EXPECT_FLOAT_EQ(bottom->anchorMax.y, 0) << "the bottom bar was not asked for";
    EXPECT_TRUE(cinematics->IsActive);

    cinematics->SetCinematic(Cinematics::CinematicState::close);
    Run(1);
    EXPECT_FLOAT_EQ(top->anchorMin.y, 1);
    // A bar that has finished closing is switched off as an object, not just shrunk to no height.
    EXPECT_FALSE(top->Object().ActiveSelf());
}

TEST_F(Letterbox, TheOptionsLineOrAPlaceholderShowsAndANoneClipHidesTheFigure) {
    struct Case {
        // `line` counts from zero, so 1 shows the second text, and 3, one past the last of three,
        // shows the placeholder.
        int line;
        std::string shown;
    };
    for (Case c : {Case{1, "second"}, Case{0, "first"}, Case{3, CinematicContent::kNoLineText}}) {
        CinematicContentOptions options;
        options.textLines = {"first", "second", "third"};
        options.textPlayLine = c.line;
        // Each case opens over the one before without closing it, and the text is checked at once:
        // it must be set in the call itself, not in a later frame.
        cinematics->SetCinematic(Cinematics::CinematicState::open, options);
        EXPECT_EQ(content->TextField->text, c.shown) << c.line;
    }
    // The lines given with the last opening are kept, so index 2 finds the third text although
    // that opening showed the placeholder.
    cinematics->TextChangeLine(2, "");
    EXPECT_EQ(content->TextField->text, "third");

    // A rig is given here, so it is the clip name that hides the figure and not the lack of a rig.
    CinematicContentOptions figure;
    figure.rigAnimation = Get<RigAnimation>("Canvas/Cinematics/Content/Figure");
    figure.animationToPlay = "none";
    cinematics->SetCinematic(Cinematics::CinematicState::open, figure);
    EXPECT_FALSE(content->rigGraphic->Object().ActiveSelf()) << "no clip, no figure";
}
