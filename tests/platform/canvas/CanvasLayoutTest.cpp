// Anchors, window shapes, layout groups and canvas groups.
#include "CanvasFixture.h"
#include "platform/CanvasImage.h"
#include "platform/LayoutGroup.h"

namespace {

// Compares each side to within 0.01 canvas units, and names the case in the message so that a
// failure inside a loop can be told apart.
void ExpectRect(const Rect& r, Rect want, const std::string& where) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << where;
    EXPECT_NEAR(r.y, want.y, 0.01f) << where;
    EXPECT_NEAR(r.width, want.width, 0.01f) << where;
    EXPECT_NEAR(r.height, want.height, 0.01f) << where;
}

class CanvasLayoutTest : public CanvasFixture {};

TEST_F(CanvasLayoutTest, AnchorsFollowTheWindowShape) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Close        # a corner button
        LayoutRect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], position: [-20, -20], size: [160, 120]}
      - name: Bar          # stretched along the bottom, 20 in from each side
        LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], position: [0, 10], size: [-40, 100]}
        children:
          - name: Half     # the right half of the bar, 5 in from its edges
            LayoutRect: {anchorMin: [0.5, 0], anchorMax: [1, 1], size: [-10, -10]}
      - name: Panel
        LayoutRect: {size: [800, 600], position: [0, 50]}
)");
    // The canvas stays 1080 high, so its width is width * 1080 / height: 1024 x 768 gives 1440.
    struct Case {
        int width, height;
        float canvasWidth;
    } cases[] = {{1024, 768, 1440}, {1920, 1080, 1920}, {2520, 1080, 2520}, {1280, 720, 1920}};
    for (const Case& c : cases) {
        app->Resize(c.width, c.height);
        // Rectangles are read only after a frame has laid out the new window size.
        Frames(1);
        std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        float w = c.canvasWidth;
        EXPECT_NEAR(Get<Canvas>("Ui")->Size().x, w, 0.01f) << where;
        // Anchor and pivot are both the top right corner. The right edge lies at w - 20, so the
        // left is w - 20 - 160 = w - 180, and the bottom is 1080 - 20 - 120.
        ExpectRect(Get<LayoutRect>("Ui/Close")->CanvasRect(), {w - 180, 1080 - 140, 160, 120}, where);
        // Between spread anchors the size is added to the span: w + (-40). The pivot in the middle
        // shares the loss out, 20 on each side.
        ExpectRect(Get<LayoutRect>("Ui/Bar")->CanvasRect(), {20, 10, w - 40, 100}, where);
        // Anchors refer to the parent, which starts at 20 and is w - 40 wide. At w = 1920 the
        // right half starts at 960; the size of -10 takes 5 off each side, giving x = 965 and
        // width 930.
        ExpectRect(Get<LayoutRect>("Ui/Bar/Half")->CanvasRect(),
                   {20 + (w - 40) / 2 + 5, 15, (w - 40) / 2 - 10, 90}, where);
        // No anchors or pivot are given, and the expected rectangle shows that both default to the
        // centre.
        ExpectRect(Get<LayoutRect>("Ui/Panel")->CanvasRect(), {w / 2 - 400, 540 - 300 + 50, 800, 600}, where);
        // The corner button's centre lands on the same spot of the screen, in pixels.
        float scale = static_cast<float>(c.height) / 1080;
        // The centre is (w - 20 - 80, 1080 - 20 - 60) = (w - 100, 1000) in canvas units. At 1280 x
        // 720 that is 1820 * 2 / 3, about 1213 pixels across.
        Vec2 centre = Get<LayoutRect>("Ui/Close")->ScreenCenter();
        EXPECT_NEAR(centre.x, (w - 100) * scale, 0.05f) << where;
        EXPECT_NEAR(centre.y, 1000 * scale, 0.05f) << where;
    }
}

TEST_F(CanvasLayoutTest, PortraitWindowsMatchTheReferenceWidth) {
    // The rule is not simply the smaller ratio. A portrait window scales by width, but the 1024 x
    // 768 window of the test above scales by height, 768 / 1080, although 1024 / 1920 is smaller.
    EXPECT_FLOAT_EQ(CanvasLayout::ScreenScale({1920, 1080}, 1080, 1920), 1080.0f / 1920);
    EXPECT_FLOAT_EQ(CanvasLayout::ScreenScale({1920, 1080}, 2560, 1080), 1);
    EXPECT_FLOAT_EQ(CanvasLayout::ScreenScale({1920, 1080}, 0, 0), 1)
        << "a window with no size divides nothing";
}

TEST_F(CanvasLayoutTest, ColumnsRowsAndGridsPlaceTheirChildren) {
    // Padding is read as left, bottom, right, top: [10, 20, 30, 40] in a 400 x 600 column leaves x
    // 10 to 370 and y 20 to 560.
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Column
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [400, 600]}
        ColumnLayout: {padding: [10, 20, 30, 40], spacing: 5, childAlignment: UpperCenter}
        children:
          - {name: A, LayoutRect: {size: [100, 50]}}
          - {name: Off, active: false, LayoutRect: {size: [100, 50]}}
          - {name: B, LayoutRect: {size: [200, 60]}}
          - {name: Free, LayoutRect: {ignoreLayout: true, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [7, 7]}}
      - name: Row
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [500, 0], size: [600, 200]}
        RowLayout: {spacing: 10, childAlignment: LowerRight, stretchChildren: true, padding: [0, 10, 0, 10]}
        children:
          - {name: A, LayoutRect: {size: [100, 50]}}
          - {name: B, LayoutRect: {size: [150, 50]}}
      - name: Grid
        LayoutRect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], size: [350, 10]}
        GridLayout: {cellSize: [100, 80], cellSpacing: [10, 20], fitContent: true, padding: [5, 5, 5, 5]}
        children:
          - {name: C0, LayoutRect: {}}
          - {name: C1, LayoutRect: {}}
          - {name: C2, LayoutRect: {}}
          - {name: C3, LayoutRect: {}}
)");
    // Column: inside (10, 20)-(370, 560); top-down from 560, centred across.
    ExpectRect(Get<LayoutRect>("Ui/Column/A")->CanvasRect(), {10 + (360 - 100) / 2.0f, 560 - 50, 100, 50},
               "A");
    // An inactive child takes neither room nor spacing. B ends up at y = 445; if Off counted, it
    // would lie 50 + 5 lower.
    ExpectRect(Get<LayoutRect>("Ui/Column/B")->CanvasRect(),
               {10 + (360 - 200) / 2.0f, 560 - 50 - 5 - 60, 200, 60}, "B after the switched-off one");
    ExpectRect(Get<LayoutRect>("Ui/Column/Free")->CanvasRect(), {0, 0, 7, 7},
               "ignoreLayout keeps its anchors");
    // Row: right-aligned, stretched to the height inside the padding.
    ExpectRect(Get<LayoutRect>("Ui/Row/A")->CanvasRect(), {500 + 600 - 260, 10, 100, 180}, "row A");
    // The children need 100 + 10 + 150 = 260, so flush right A starts at 840 and B at 950.
    // Stretching replaces their height of 50 with 200 - 10 - 10 = 180.
    ExpectRect(Get<LayoutRect>("Ui/Row/B")->CanvasRect(), {500 + 600 - 150, 10, 150, 180}, "row B");
    // Grid: three columns fit in 340; two rows; the grid grows to hold them.
    EXPECT_EQ(Get<GridLayout>("Ui/Grid")->ColumnsFor(340), 3);
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 340 inside the padding; a fourth would need
    // 430. The height becomes 5 + 80 + 20 + 80 + 5 = 190 instead of the 10 in the scene, and grows
    // downwards because the pivot is at the top.
    ExpectRect(Get<LayoutRect>("Ui/Grid")->CanvasRect(), {0, 1080 - 190, 350, 190}, "fitted grid");
    // The third column starts two cells and two gaps in: 2 * (100 + 10) = 220.
    ExpectRect(Get<LayoutRect>("Ui/Grid/C2")->CanvasRect(), {5 + 220, 1080 - 5 - 80, 100, 80}, "C2");
    // The lower edge of the second row is 5 + 80 + 20 + 80 = 185 below the top.
    ExpectRect(Get<LayoutRect>("Ui/Grid/C3")->CanvasRect(), {5, 1080 - 5 - 180, 100, 80},
               "C3 on the second row");
}

TEST_F(CanvasLayoutTest, CanvasGroupsMultiplyAlphaAndCanBeIgnored) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Outer
        LayoutRect: {size: [500, 500]}
        CanvasGroup: {alpha: 0.5, interactable: false}
        children:
          - name: Inner
            LayoutRect: {size: [400, 400]}
            CanvasGroup: {alpha: 0.5}
            CanvasImage: {}
            children:
              - name: Own
                LayoutRect: {size: [100, 100]}
                CanvasGroup: {alpha: 0.8, ignoreParentGroups: true}
                CanvasImage: {}
)");
    // 0.5 * 0.5. The parent's interactable: false reaches Inner as well, although its own group
    // doesn't set it.
    EXPECT_FLOAT_EQ(Get<LayoutRect>("Ui/Outer/Inner")->GroupAlpha(), 0.25f);
    EXPECT_FALSE(Get<LayoutRect>("Ui/Outer/Inner")->GroupsInteractable());
    // Ignoring the parents drops both of their effects: alpha stays 0.8 instead of 0.25 * 0.8 =
    // 0.2, and the object is interactable again.
    EXPECT_FLOAT_EQ(Get<LayoutRect>("Ui/Outer/Inner/Own")->GroupAlpha(), 0.8f);
    EXPECT_TRUE(Get<LayoutRect>("Ui/Outer/Inner/Own")->GroupsInteractable());
    // Outer has no image, so it adds no item. Inner comes before its child Own, which the two
    // indexes below rely on.
    ASSERT_EQ(Layout().Items().size(), 2u);
    EXPECT_FLOAT_EQ(Layout().Items()[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(Layout().Items()[1].alpha, 0.8f);
}

TEST_F(CanvasLayoutTest, ScaleAndTurnAboutThePivotMoveTheCorners) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - name: Box
        LayoutRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], position: [100, 100], size: [200, 100]}
        scale: 2
        CanvasImage: {}
)");
    // Scaled about its lower-left corner: covers (100, 100)-(500, 300).
    EXPECT_TRUE(Layout().HitTest(Pixels({450, 250})));
    // The lower-left corner is the pivot and stays put, so nothing may grow to the left of x =
    // 100. The point above lies outside the unscaled box, which ends at (300, 200), so only the
    // scale can make it a hit.
    EXPECT_FALSE(Layout().HitTest(Pixels({90, 250})));
    // Takes canvas units, where HitTest takes pixels. The share is measured across the scaled box:
    // (300 - 100) / 400 and (200 - 100) / 200.
    Vec2 share = Get<LayoutRect>("Ui/Box")->ShareAt({300, 200});
    EXPECT_NEAR(share.x, 0.5f, 1e-4f);
    EXPECT_NEAR(share.y, 0.5f, 1e-4f);
}

}  // namespace
