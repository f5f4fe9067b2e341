// Texts that reveal themselves by the game clock: page by page, or typed a character at a time.
#include <gtest/gtest.h>

#include "platform/CanvasText.h"
#include "platform/Time.h"
#include "quests/cinematics/TeletypeCustom.h"
#include "quests/cinematics/TextReveal.h"
#include "ui/UiFixture.h"

namespace {
// The `Pages` box is 60 high for a font size of 40, which leaves room for one line, so each line
// of a text becomes a page.
class Reveal : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Pages, LayoutRect: {size: [600, 60]}, CanvasText: {fontSize: 40}, TextReveal: {DelayPerPage: 2}}
      - {name: Typed, LayoutRect: {size: [900, 100]}, CanvasText: {fontSize: 40, text: "Hold on!"}, TeletypeCustom: {}}
)");
        Frames(1);
        reveal = Get<TextReveal>("Canvas/Pages");
        label = Get<CanvasText>("Canvas/Pages");
    }
    // Runs until `seconds` after `start`, not after now, so repeated calls don't add up their
    // rounding. A moment already reached runs no frame. Frames of 0.01 s are short enough to stop
    // close to either side of a page change.
    void RunTo(double start, double seconds) {
        while (Time::time < start + seconds - 1e-4) Frames(1, 0.01);  // float frame times add up short
    }
    TextReveal* reveal = nullptr;
    CanvasText* label = nullptr;
};
const char* kThreePages = "First line here\nSecond line here\nThird line here";
}  // namespace

TEST_F(Reveal, PagesShowEveryDelayAndTheRevealIsDoneOneDelayAfterTheLast) {
    reveal->StartTextReveal(kThreePages);
    ASSERT_EQ(label->Pages(), 3) << "the box holds one line a page";
    const double start = Time::time;
    struct Step {
        double at;
        int page;
        bool done;
    };
    // With a delay of 2 s the pages come at 0, 2 and 4 s, and the reveal is done at 6 s. The
    // checks stand 0.05 s before or after those moments, so a change that is early or late shows
    // up.
    for (Step s : {Step{0, 1, false}, Step{1.95, 1, false}, Step{2.05, 2, false}, Step{4.05, 3, false},
                   Step{5.95, 3, false}, Step{6.05, 3, true}}) {
        RunTo(start, s.at);
        EXPECT_EQ(label->page, s.page) << "at " << s.at;
        EXPECT_EQ(reveal->IsDone, s.done) << "at " << s.at;
    }
}

TEST_F(Reveal, StartingAgainBeginsAtTheFirstPageOfTheNewText) {
    reveal->StartTextReveal(kThreePages);
    // 2.5 s lies between the second page at 2 s and the third at 4 s, so the restart happens in
    // mid-text.
    Run(2.5);
    ASSERT_EQ(reveal->CurrentPage, 2);
    reveal->StartTextReveal("Only one line");
    EXPECT_EQ(reveal->CurrentPage, 1);
    EXPECT_EQ(label->text, "Only one line");
    // A single page is done after one delay, 2 s, counted from the restart.
    Run(2.1);
    EXPECT_TRUE(reveal->IsDone);
    reveal->ClearTextField();
    EXPECT_TRUE(label->text.empty());
}

TEST_F(Reveal, ATeletypeTypesOneCharacterEachTwentiethOfASecond) {
    auto* typed = Get<CanvasText>("Canvas/Typed");
    auto* teletype = Get<TeletypeCustom>("Canvas/Typed");
    const int n = typed->Characters();
    // The space in the text counts as a character.
    ASSERT_EQ(n, 8);
    teletype->StartTeleType();
    const double start = Time::time;
    EXPECT_EQ(typed->visibleCharacters, 0);
    for (int k = 1; k <= n; ++k) {
        // The extra 0.005 s is half a frame, so the check falls just after the character is due
        // and well before the next. The third is due at 0.15 s and is checked at about 0.16 s.
        RunTo(start, k * 0.05 + 0.005);
        EXPECT_EQ(typed->visibleCharacters, k) << "at " << k * 0.05;
    }
    // Eight characters take 0.4 s, so one second leaves ample time for a second round, which must
    // not come.
    RunTo(start, 1);
    EXPECT_EQ(typed->visibleCharacters, n) << "typed once, then it stays";
    teletype->StartTeleType();
    EXPECT_EQ(typed->visibleCharacters, 0) << "asked again, it starts over";
}
