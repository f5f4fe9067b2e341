// Times on the end screen keep every whole second: a minute and more is not folded away; and the
// sounds of its score row.
#include <gtest/gtest.h>

#include "ui/end/UI_EndScreen.h"

TEST(EndTimeFormat, ShowsAllTheSecondsToTheNearestMillisecond) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {
        {65.5f, "65s:500ms"},    {7.25f, "07s:250ms"},     {42.1f, "42s:100ms"}, {0, "00s:000ms"},
        {59.9996f, "60s:000ms"}, {125.004f, "125s:004ms"}, {-1, "00s:000ms"},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_EndScreen::FormatTime(c.seconds), c.shown) << c.seconds;
}

// The score row's flowers ring once for each star earned, the gold one with its own sound; a run with
// no star ends on the plain level end, once.
TEST(EndScreenStars, EachEarnedStarRingsOnceAndOnlyTheGoldRingsTheFinalOne) {
    using S = SFXenums;
    struct Case {
        int score;
        S bronze, silver, gold;
    } cases[] = {
        {0, S::LevelEnd, S::none, S::none},
        {1, S::StarAchieve, S::none, S::none},
        {2, S::StarAchieve, S::StarAchieve, S::none},
        {3, S::StarAchieve, S::StarAchieve, S::StarAchieve_Final},
        {-1, S::LevelEnd, S::none, S::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI_EndScreen::StarSound(0, c.score), c.bronze) << c.score;
        EXPECT_EQ(UI_EndScreen::StarSound(1, c.score), c.silver) << c.score;
        EXPECT_EQ(UI_EndScreen::StarSound(2, c.score), c.gold) << c.score;
    }
}
