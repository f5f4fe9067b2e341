// The time card: captions, the run's time with every second shown, and the new-best stamp.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "ui/UiFixture.h"
#include "ui/cards/UI_LeaderboardPanel.h"

namespace {
// Holds the time card alone on a canvas. Tests pass the run's time and the former best to SetData,
// then call OpenPanel, which shows them. The card is kept between openings, so what one opening
// shows must be undone by the next.
class TimeCardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Time
        LayoutRect: {}
        CanvasGroup: {}
        UI_LeaderboardPanel:
          _LeaderboardsButton: Boards
          _currentTime: Current
          _bestTime: Best
          _currentTimeHeader: CurrentHeader
          _bestTimeHeader: BestHeader
          _BestTimeStamp: Stamp
        children:
          - {name: Boards, LayoutRect: {}, CanvasImage: {}, Button: {}}
          - {name: Current, LayoutRect: {}, CanvasText: {}}
          - {name: Best, LayoutRect: {}, CanvasText: {}}
          - {name: CurrentHeader, LayoutRect: {}, CanvasText: {}}
          - {name: BestHeader, LayoutRect: {}, CanvasText: {}}
          - {name: Stamp, LayoutRect: {}, CanvasImage: {}}
)");
        Frames(1);
        card = Get<UI_LeaderboardPanel>("Canvas/Time");
    }
    std::string Text(const std::string& name) const { return Get<CanvasText>("Canvas/Time/" + name)->text; }
    // Looks for a text first and falls back to an image, as the stamp is an image and the others
    // are labels. The name must have one of the two.
    float Alpha(const std::string& name) const {
        if (auto* label = Get<CanvasText>("Canvas/Time/" + name)) return label->color.a;
        return Get<CanvasImage>("Canvas/Time/" + name)->color.a;
    }
    float CardAlpha() const { return Get<CanvasGroup>("Canvas/Time")->alpha; }

    UI_LeaderboardPanel* card = nullptr;
};
}  // namespace

// Seconds are not carried into minutes: 75.25 gives 75s:250, not 1 minute 15. Seconds are padded
// to two digits and thousandths to three, and a negative time reads as zero.
TEST(TimeCardFormat, EverySecondIsShown) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00s:000"},      {9.05f, "09s:050"}, {42, "42s:000"},
                 {75.25f, "75s:250"}, {65.5f, "65s:500"}, {-3, "00s:000"}};
    for (const Case& c : cases) EXPECT_EQ(UI_LeaderboardPanel::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeCardTest, AFirstTimeIsCaptionedBestWithNoStamp) {
    // A best of -1 means there was none before, so the run's own time takes the caption Best and
    // the second caption is switched off.
    card->SetData(75.25f, -1);
    card->OpenPanel();
    Run(2);
    EXPECT_EQ(Text("CurrentHeader"), "Best");
    EXPECT_EQ(Text("Current"), "75s:250");
    EXPECT_FALSE(scene->Find("Canvas/Time/BestHeader")->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha("Best"), 0);
    EXPECT_FLOAT_EQ(Alpha("Stamp"), 0);
    EXPECT_FLOAT_EQ(CardAlpha(), 1);
    EXPECT_TRUE(scene->Find("Canvas/Time/Boards")->ActiveSelf());
}

TEST_F(TimeCardTest, ANewBestIsStampedAndASlowerRunShowsTheBest) {
    // 41.5 beats 42, so the stamp shows and the old best stays invisible.
    card->SetData(41.5f, 42);
    card->OpenPanel();
    Run(3);
    EXPECT_EQ(Text("CurrentHeader"), "Time");
    EXPECT_EQ(Text("BestHeader"), "Best");
    EXPECT_FLOAT_EQ(Alpha("Stamp"), 1);
    EXPECT_FLOAT_EQ(Alpha("Best"), 0);

    // 43 is slower than 42. The card was not closed in between, so the stamp has to go from 1 back
    // to 0.
    card->SetData(43, 42);
    card->OpenPanel();
    Run(3);
    EXPECT_FLOAT_EQ(Alpha("Stamp"), 0);
    EXPECT_FLOAT_EQ(Alpha("Best"), 1);
    EXPECT_EQ(Text("Best"), "42s:000");
}

TEST_F(TimeCardTest, NoScoreClosesTheCardAtOnce) {
    card->SetData(41.5f, 42);
    card->OpenPanel();
    Run(2);
    // 10001 stands for no score. The card was fully open before this, and no frame runs after
    // OpenPanel, so the alpha must drop to 0 within the call and not by a fade.
    card->SetData(10001, 42);
    card->OpenPanel();
    EXPECT_FLOAT_EQ(CardAlpha(), 0);
    EXPECT_FALSE(scene->Find("Canvas/Time/Boards")->ActiveSelf());
}
