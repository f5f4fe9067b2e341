/*
 * Feeds hint text to AutopilotHints::Parse and checks the fields it fills, the defaults that empty
 * text leaves, and the error raised for a line it cannot read.
 */
#include "drive/AutopilotHints.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(AutopilotHintsTest, ReadsEachKindOfHintInOrder) {
    AutopilotHints h = AutopilotHints::Parse(
        "# the meadow\n"
        "via 120 40   # over the hill\n"
        "\n"
        "via 300.5 -2\n"
        "avoid 200 -10 14\n"
        "room 6\n"
        "rest 0.1\n"
        "reserve 0.2\n");
    ASSERT_EQ(h.via.size(), 2u);
    EXPECT_EQ(h.via[0], Vec2(120, 40));
    EXPECT_EQ(h.via[1], Vec2(300.5f, -2));
    ASSERT_EQ(h.avoid.size(), 1u);
    EXPECT_EQ(h.avoid[0].center, Vec2(200, -10));
    EXPECT_EQ(h.avoid[0].radius, 14);
    EXPECT_EQ(h.room, 6);
    EXPECT_FLOAT_EQ(h.rest, 0.1f);
    EXPECT_FLOAT_EQ(h.reserve, 0.2f);
    // Empty text leaves the defaults 0.15 and 0.4. They differ from the 0.1 and 0.2 parsed above,
    // so those checks cannot pass on defaults.
    EXPECT_FLOAT_EQ(AutopilotHints::Parse("").rest, 0.15f);
    EXPECT_FLOAT_EQ(AutopilotHints::Parse("").reserve, 0.4f);
}

TEST(AutopilotHintsTest, RefusesALineItCannotReadAndNamesIt) {
    const char* bad[] = {"via 1",    "via 1 2 3", "avoid 1 2 0", "room -1",   "fly high",
                         "room six", "rest 1",    "rest -0.1",   "reserve -1"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        try {
            AutopilotHints::Parse(std::string("via 0 0\n") + line + "\n");
            FAIL() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}
