/*
 * Feeds a ScreenFade its time by hand and checks the cover at each stage, that the callback comes
 * once at full cover, and that zero durations finish inside the call.
 */
#include <gtest/gtest.h>

#include "platform/render/camera/ScreenFade.h"

TEST(ScreenFade, TransitionCoversCallsOnceHiddenThenUncovers) {
    ScreenFade fade;
    int calls = 0;
    float coverAtCall = -1;
    fade.Transition(Colors::Hex("#fff8ec"), 0.2f, 0.1f, 0.4f, [&] {
        ++calls;
        coverAtCall = fade.Cover();
    });
    fade.Advance(0.1f);
    EXPECT_NEAR(fade.Overlay().a, 0.5f, 1e-4);
    EXPECT_EQ(calls, 0);
    fade.Advance(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coverAtCall, 1.0f);
    fade.Advance(0.1f);  // held
    EXPECT_EQ(fade.Cover(), 1.0f);
    // 0.5 s have passed: 0.2 to cover, 0.1 held and 0.2 of the 0.4 s uncovering, so half the cover
    // is left.
    fade.Advance(0.2f);
    EXPECT_NEAR(fade.Cover(), 0.5f, 1e-4);
    fade.Advance(0.3f);
    EXPECT_EQ(fade.Cover(), 0.0f);
    EXPECT_FALSE(fade.Busy());
    EXPECT_EQ(calls, 1);
}

TEST(ScreenFade, ZeroDurationsActAtOnceAndANewTransitionReplacesTheOld) {
    ScreenFade fade;
    fade.FadeTo(Colors::Black, 0);
    EXPECT_EQ(fade.Cover(), 1.0f);
    fade.FadeBack(0);
    EXPECT_EQ(fade.Cover(), 0.0f);

    int first = 0, second = 0;
    fade.Transition(Colors::Black, 1, 0, 1, [&] { ++first; });
    fade.Advance(0.5f);
    // The first transition is replaced while still covering, so its callback is dropped and not
    // called later.
    fade.Transition(Colors::White, 0, 0, 0, [&] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(fade.Cover(), 0.0f) << "no hold and no fade back: over at once";
    fade.Advance(2);
    EXPECT_EQ(first, 0);
}
