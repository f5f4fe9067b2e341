/*
 * Feeds SvgRoot::Parse short root tags held in memory, so no files are needed. One table holds
 * what must be accepted, with the size expected and whether pivot and slice are present; the other
 * holds what must be refused with an SvgError.
 */
#include "SvgRoot.h"

#include <gtest/gtest.h>

TEST(SvgRoot, ReadsSizeAndOurAttributes) {
    // Width and height fall back to the viewBox separately: with width="50" and a viewBox of 200
    // by 100 the size is 50 by 100. The last row shows that a tag inside a comment is not taken
    // for the root, and that commas separate numbers as well as spaces do.
    struct Case {
        const char* text;
        double width, height;
        bool pivot, slice;
    } cases[] = {
        {R"(<svg width="120" height="80">)", 120, 80, false, false},
        {R"(<svg width="12px" height='8px'/>)", 12, 8, false, false},
        {R"(<svg viewBox="0 0 200 100"></svg>)", 200, 100, false, false},
        {R"(<svg viewBox="0,0,200,100" width="50" >)", 50, 100, false, false},
        {"<?xml version=\"1.0\"?>\n<!-- a <svg> in a comment -->\n<!DOCTYPE svg>\n"
         "<svg\n  xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" data-pivot=\"0.5 0\""
         " data-slice=\"10,10 10 10\">",
         40, 40, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SvgRoot root = SvgRoot::Parse(c.text);
        EXPECT_EQ(root.width, c.width);
        EXPECT_EQ(root.height, c.height);
        EXPECT_EQ(root.pivot.has_value(), c.pivot);
        EXPECT_EQ(root.slice.has_value(), c.slice);
    }
    // Distinct numbers show that the order is kept. The borders fit too: 1 + 3 within 40 and 2 + 4
    // within 20.
    SvgRoot root = SvgRoot::Parse(R"(<svg width="40" height="20" data-pivot="0.25 1" data-slice="1 2 3 4">)");
    EXPECT_EQ((*root.pivot)[0], 0.25);
    EXPECT_EQ((*root.pivot)[1], 1);
    EXPECT_EQ((*root.slice)[1], 2);
    EXPECT_EQ((*root.slice)[3], 4);
}

TEST(SvgRoot, RefusesWhatWouldBakeWrong) {
    // In the row with borders that are too wide, each border alone fits the width of 10, but left
    // and right add up to 12.
    const char* cases[] = {
        "",                                                          // no root at all
        "<html><svg width=\"1\" height=\"1\">",                      // the root is something else
        "<svg width=\"10mm\" height=\"10mm\">",                      // physical units
        "<svg width=\"100%\" height=\"100%\">",                      // relative size
        "<svg>",                                                     // no size
        "<svg width=\"0\" height=\"10\">",                           // empty
        "<svg width=10 height=10>",                                  // unquoted
        "<svg width=\"10\" height=\"10",                             // cut off
        "<svg width=\"10\" height=\"10\" data-pivot=\"0.5\">",       // half a pivot
        "<svg width=\"10\" height=\"10\" data-slice=\"6 1 6 1\">",   // borders wider than the sprite
        "<svg width=\"10\" height=\"10\" data-slice=\"-1 1 1 1\">",  // negative border
        "<svg width=\"10\" height=\"10\" data-slice=\"1 a 1 1\">",   // not numbers
    };
    // Another exception type would fail as well, which matters because the draw step adds the file
    // path only to an SvgError.
    for (const char* text : cases) EXPECT_THROW(SvgRoot::Parse(text), SvgError) << text;
}
