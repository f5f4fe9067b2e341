/*
 * Checks that appending code points as UTF-8 and reading them back agree for sequences of one to
 * four bytes, and that malformed bytes decode to replacement symbols. Decode walks a whole string
 * through Utf8::Next, and both tests compare its list with the expected code points.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> codes;
    // Next moves `at` itself, so it has to advance on broken bytes too, or this loop would not
    // end.
    for (size_t at = 0; at < text.size();) codes.push_back(Utf8::Next(text, at));
    return codes;
}
}  // namespace

TEST(Utf8, DecodesEachLengthAndRoundTrips) {
    const std::vector<char32_t> codes{U'a', 0xE1, 0x20AC, 0x1F338};
    std::string text;
    for (char32_t code : codes) Utf8::Append(text, code);
    EXPECT_EQ(text, "a\xC3\xA1\xE2\x82\xAC\xF0\x9F\x8C\xB8");
    EXPECT_EQ(Decode(text), codes);
}

TEST(Utf8, BrokenBytesCostOneSymbolEach) {
    constexpr char32_t R = Utf8::Replacement;
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> codes;
    };
    const Case cases[] = {
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"truncated at the end", "a\xE2\x82", {U'a', R, R}},
        {"interrupted sequence", "\xE2(z", {R, U'(', U'z'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"invalid lead", "\xFFok", {R, U'o', U'k'}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.codes) << c.name;
}
