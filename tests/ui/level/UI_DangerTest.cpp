// The danger edge: one pulse however often it is asked for, and a stop that only clears when off.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/TweenAnimation.h"
#include "ui/UiFixture.h"
#include "ui/level/UI_Danger.h"

namespace {
// Switches the danger pulse on and off on a single canvas group and follows its alpha over the
// frames. The count of active tweens shows what alpha cannot: whether a second pulse was started
// or a stopped one lives on.
class DangerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - name: Edge
    CanvasGroup: {alpha: 1}
    UI_Danger: {}
)");
        Frames(1);
        danger = Get<UI_Danger>("Edge");
        edges = Get<CanvasGroup>("Edge");
    }
    UI_Danger* danger = nullptr;
    CanvasGroup* edges = nullptr;
};
}  // namespace

TEST_F(DangerTest, ClearAtStartThenPulsesBetweenItsBounds) {
    EXPECT_FALSE(danger->_dangerOn);
    // The scene sets alpha to 1, so a 0 here was written by the component at start.
    EXPECT_FLOAT_EQ(edges->alpha, 0);

    danger->ShowDanger();
    EXPECT_TRUE(danger->_dangerOn);
    EXPECT_FLOAT_EQ(edges->alpha, danger->_min);
    // Each starts at the opposite end, so the first sample replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        low = std::min(low, edges->alpha);
        high = std::max(high, edges->alpha);
    }
    EXPECT_NEAR(high, danger->_max, 0.05f);  // in-out-back overshoots a little
    EXPECT_LT(low, danger->_min + 0.05f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    danger->ShowDanger();  // already on: no second pulse
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    danger->StopDanger();
    EXPECT_FALSE(danger->_dangerOn);
    // A pulse still alive after the stop would lift alpha again within these frames.
    Frames(10);
    EXPECT_FLOAT_EQ(edges->alpha, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(DangerTest, StopWhileOffOnlyClearsTheEdge) {
    // Set by hand with no pulse running, so the stop has no tween to end and still has to clear
    // the edge.
    edges->alpha = 0.7f;
    danger->StopDanger();
    EXPECT_FLOAT_EQ(edges->alpha, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
