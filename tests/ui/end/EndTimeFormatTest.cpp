// Times on the end screen keep every whole second: a minute and more is not folded away.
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
