// A dialogue panel reveals its line word by word by the game clock, holds it, fades out, and slides
// its tail's corner along its background.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/Time.h"
#include "quests/dialogue/DialogueFixture.h"

namespace {
class Panel : public DialogueFixture {
protected:
    void Open() { OpenLevel("Ben/D01_I01: hi\n"); }
    /// Runs frames of 0.01 s until `seconds` after `start`.
    void RunTo(double start, double seconds) {
        while (Time::time < start + seconds - 1e-4) Frames(1, 0.01);  // float frame times add up short
    }
    // The line has four words, and the bold tags around the third are not counted as words of
    // their own. Passing 0 for a timing leaves it to the tuning.
    DialogueContentElement Words(float talkSpeed, float visibleTime) {
        DialogueContentElement line;
        line._Text = "one two <b>three</b> four";
        line.ownerName = "Ben";
        line.talkSpeed = talkSpeed;
        line.textVisibleTime = visibleTime;
        return line;
    }
};
}  // namespace

TEST_F(Panel, AFourWordLineRevealsByTheGameClockHoldsAndFades) {
    Open();
    const double start = Time::time;
    screen->SetDialogueContent(Words(0.2f, 2));
    CanvasText* text = screen->_Text.Get();
    SceneObject* frame = screen->_Frame.Get();
    struct Step {
        double at;
        int words;
    };
    // At 0.2 s a word, the first appears near 0.45 s and the others near 0.65, 0.85 and 1.05 s.
    // Each pair of steps looks 0.01 s before and after such a moment, so a shift of a single frame
    // or so shows up.
    for (Step s :
         {Step{0.44, 0}, Step{0.46, 1}, Step{0.64, 1}, Step{0.66, 2}, Step{1.04, 3}, Step{1.06, 4}}) {
        RunTo(start, s.at);
        EXPECT_EQ(text->visibleWords, s.words) << "at " << s.at << " s";
    }
    // The hold counts from the last word: 1.05 s plus the 2 s of visible time is 3.05 s, checked
    // just before and just after.
    RunTo(start, 3.04);
    EXPECT_TRUE(screen->ShowingText);
    EXPECT_NEAR(text->color.a, 1, 1e-4);
    RunTo(start, 3.06);
    EXPECT_FALSE(screen->ShowingText) << "the hold is over: the fade has begun";
    EXPECT_TRUE(frame->ActiveSelf());
    RunTo(start, 3.27);
    EXPECT_FALSE(frame->ActiveSelf()) << "switched off once faded";
}

TEST_F(Panel, ALineWithoutTimingsTakesThemFromTheTuning) {
    Open();
    screen->SetDialogueContent(Words(0, 0));
    EXPECT_FLOAT_EQ(screen->TalkSpeed, 0.3f);
    EXPECT_FLOAT_EQ(screen->TextVisibleTime, 1.5f);
    // Timings carried by the line win over the tuning, also right after a line that had none.
    screen->SetDialogueContent(Words(0.1f, 0.5f));
    EXPECT_FLOAT_EQ(screen->TalkSpeed, 0.1f);
    EXPECT_FLOAT_EQ(screen->TextVisibleTime, 0.5f);
}

TEST_F(Panel, ALineGivenDuringARevealKeepsTheRevealAndStoppingTellsTheListeners) {
    Open();
    screen->SetDialogueContent(Words(0.2f, 2));
    // By now one word is out and three are to come, so the next line arrives in the middle of the
    // reveal.
    Run(0.5);
    int told = 0;
    screen->IsDoneShowingText.Add(&told, [&told] { ++told; });
    DialogueContentElement next = Words(0.2f, 2);
    next._Text = "another line";
    screen->SetDialogueContent(next);
    EXPECT_TRUE(screen->ShowingText);
    EXPECT_EQ(screen->_Text->text, "another line");
    screen->StopShowingText();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(screen->_Text->text.empty());
    // The listener captures a local by reference, so it is taken off before that local goes. The
    // key must be the address it was added with.
    screen->IsDoneShowingText.Remove(&told);
}

TEST_F(Panel, TheTailCornerFollowsTheSpeakerAcrossTheBackgroundAndStaysOnIt) {
    Open();
    Frames(1);
    auto* corner = Get<LayoutRect>("Bubble/Frame/Back/Corner");
    const float half = Get<LayoutRect>("Bubble/Frame/Back")->Width() * 0.5f;
    // With a width of zero every expected place would be 0 and the cases would prove nothing.
    ASSERT_GT(half, 0);
    struct Case {
        float viewportX, x;
    };
    // The place is (viewportX - 0.5) times half the width, held within half the width on either
    // side. At 1 that gives 0.5 * half, while 3 would give 2.5 * half and is cut to half.
    for (Case c :
         {Case{0, -0.5f * half}, Case{0.5f, 0}, Case{1, 0.5f * half}, Case{3, half}, Case{-4, -half}}) {
        bubble->DialogCornerOffset(c.viewportX);
        EXPECT_NEAR(corner->position.x, c.x, 1e-3) << c.viewportX;
    }
}
