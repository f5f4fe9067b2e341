// The shared animator's slides and pops, by direction and distance.
#include "platform/Canvas.h"
#include "ui/core/PanelFixture.h"
#include "ui/core/UIAnimation.h"

namespace {

class Animator : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        OpenCanvas("    UIAnimation: {}\n", "      - name: P\n        LayoutRect: {size: [400, 300]}\n");
        animator = Get<UIAnimation>("UI");
        panel = Find("UI/P");
        ASSERT_TRUE(animator && panel);
    }
    Vec2 Place() const { return UIAnimation::LocalPlace(*panel); }
    UIAnimation* animator = nullptr;
    SceneObject* panel = nullptr;
};

const Vec2 Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};

}  // namespace

TEST_F(Animator, PanelsComeFromTheFarSideOfTheirDirection) {
    struct Case {
        Vec2 direction;
        float amount;
        Vec2 from;
    } cases[] = {
        {Up, 400, {0, -400}},   {Down, 400, {0, 400}}, {Right, 400, {400, 0}},
        {Left, 400, {-400, 0}}, {Up, -400, {0, 400}},  // a negative amount comes from the other side
    };
    // The start place is the direction times the amount, negated: Up with 400 starts at (0, -400)
    // and travels up to the origin, while Up with -400 starts at (0, 400).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.x + c.from.y * 10);
        panel->SetActive(false);
        // (0, 5) is neither a start nor an end in the table, so both place checks pass only if
        // OpenPanel wrote the place itself.
        UIAnimation::SetLocalPlace(*panel, Vec2(0, 5));
        animator->OpenPanel(panel, c.direction, c.amount, false);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_EQ(Place(), c.from);
        RunFor(0.6);
        EXPECT_EQ(Place(), Vec2(0));
    }
}

TEST_F(Animator, AnOpenPanelAtItsHeightIsLeftWhereItIs) {
    // The panel is 250 to the side but already at height 0. An open that did run would end at the
    // origin, so an unchanged x shows that no slide was started.
    UIAnimation::SetLocalPlace(*panel, Vec2(250, 0));
    animator->OpenUIPanel(panel, 400.0f);
    RunFor(0.6);
    EXPECT_EQ(Place(), Vec2(250, 0)) << "only the height counts";
}

TEST_F(Animator, ClosingMovesAnActivePanelAwayAndMaySwitchItOff) {
    // Closing by height subtracts the amount, so -400 ends at (0, 400). This overload leaves the
    // object active.
    animator->CloseUIPanel(panel, -400.0f);
    RunFor(0.5);
    EXPECT_EQ(Place(), Vec2(0, 400));
    EXPECT_TRUE(panel->ActiveSelf());

    UIAnimation::SetLocalPlace(*panel, Vec2(0));
    // With a direction, closing goes along it by the distance: Left times 300 is (-300, 0). The
    // fourth argument is what switches the object off at the end.
    animator->CloseUIPanel(panel, Left, false, true, 300);
    RunFor(0.5);
    EXPECT_EQ(Place(), Vec2(-300, 0));
    EXPECT_FALSE(panel->ActiveSelf());

    animator->ClosePanel(panel, Down, false, false, 300);  // an inactive panel stays put
    RunFor(0.5);
    EXPECT_EQ(Place(), Vec2(-300, 0));
}

TEST_F(Animator, ButtonsPopInAndOutByScale) {
    animator->CloseButton(panel);
    RunFor(0.6);
    EXPECT_EQ(panel->LocalScale(), Vec3(0));
    EXPECT_TRUE(panel->ActiveSelf());
    // CloseButton leaves the object active at scale 0, so it is switched off by hand to make
    // OpenButton switch it on itself.
    panel->SetActive(false);
    animator->OpenButton(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    RunFor(0.6);
    EXPECT_EQ(panel->LocalScale(), Vec3(1));
}
