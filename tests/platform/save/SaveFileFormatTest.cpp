/*
 * Checks the text form of saves, first for single values, then for whole files. The good cases
 * compare the exact text as well as the value read back, so a changed spelling fails here even if
 * it would still load. The bad cases expect the reader to return false for wrong syntax, values
 * out of range, deep nesting and damaged files.
 */
#include "platform/save/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
SaveDate At(int64_t nanoseconds) {
    return SaveDate(std::chrono::duration_cast<SaveDate::duration>(std::chrono::nanoseconds(nanoseconds)));
}

std::string Text(const SaveValue& value) {
    std::string out;
    SaveFileFormat::WriteValue(value, out);
    return out;
}

struct ValueCase {
    SaveValue value;
    std::string text;
};

using V = SaveValue;
}  // namespace

TEST(SaveFileFormat, EveryKindOfValueWritesReadablyAndReadsBackExactly) {
    // The case At(-1) needs rounding down: one nanosecond before 1970 belongs to the last second
    // of 1969, whereas truncating towards zero would land in 1970.
    const ValueCase cases[] = {
        {V::Int(0), "0"},
        {V::Int(std::numeric_limits<int32_t>::min()), "-2147483648"},
        {V::Long(std::numeric_limits<int64_t>::min()), "-9223372036854775808L"},
        {V::Long(638'000'000'000'000'000), "638000000000000000L"},
        {V::Float(0.1f), "0.1"},
        {V::Float(3), "3.0"},
        {V::Float(1e9f), "1000000000.0"},
        {V::Float(std::numeric_limits<float>::max()), "3.4028235e+38"},
        {V::Float(-0.0f), "-0.0"},
        {V::Float(std::numeric_limits<float>::denorm_min()), "1e-45"},
        {V::Float(std::numeric_limits<float>::infinity()), "+inf"},
        {V::Float(-std::numeric_limits<float>::infinity()), "-inf"},
        {V::Bool(true), "true"},
        {V::String("say \"hi\"\\\n\t\x01 flöwer"), R"("say \"hi\"\\\n\t\x01 flöwer")"},
        {V::String(""), R"("")"},
        {V::Vector(Vec2(3, -4.5f)), "(3.0, -4.5)"},
        {V::Vector(Vec3(1, 2, 3)), "(1.0, 2.0, 3.0)"},
        {V::Vector(Vec4(1, 0.5f, 0.25f, 1)), "(1.0, 0.5, 0.25, 1.0)"},
        {V::Date(At(0)), "@1970-01-01T00:00:00.000000000Z"},
        {V::Date(At(1'798'523'671'123'456'789)), "@2026-12-29T05:54:31.123456789Z"},
        {V::Date(At(-1)), "@1969-12-31T23:59:59.999999999Z"},
        {V::Date(SaveDate::min()), "@1677-09-21T00:12:43.145224192Z"},
        {V::Date(SaveDate::max()), "@2262-04-11T23:47:16.854775807Z"},
        {V::Date(At(951'782'400'000'000'000)), "@2000-02-29T00:00:00.000000000Z"},
        {V::Enum("Pickup"), "Pickup"},
        {V(), "null"},
        {V::List(), "[]"},
        {V::List({V::List({V::Int(1)}), V::String("a")}), R"([[1], "a"])"},
        {V::Map({{V::Enum("Head"), V::Int(11)}, {V::Enum("Hair"), V::Int(23)}}), "{Head: 11, Hair: 23}"},
        {V::Map({{V::String("a b"), V::Bool(false)}}), R"({"a b": false})"},
        {V::Record("Pip", {V::Int(2), V::Record("Town", {V::Vector(Vec4(1))}), V()}),
         "Pip{2, Town{(1.0, 1.0, 1.0, 1.0)}, null}"},
        {V::Record("Empty"), "Empty{}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.value), c.text);
        SaveValue back;
        // Reads the expected text, not the one just written, so each direction is checked on its
        // own.
        ASSERT_TRUE(SaveFileFormat::ReadValue(c.text, back)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
    }
    // NaN is unequal to itself, so it cannot stand in the table above and is checked with isnan.
    SaveValue nan;
    ASSERT_TRUE(SaveFileFormat::ReadValue(Text(V::Float(NAN)), nan));
    EXPECT_TRUE(std::isnan(nan.AsFloat()));
}

TEST(SaveFileFormat, MalformedValuesAreRefused) {
    // Some of these miss by one step: 2147483648 is one above the int32 maximum and has no L, and
    // the time ending in 808 is one nanosecond after SaveDate::max(). 2026 has no 29 February.
    for (const char* text :
         {"2147483648", "12x", "+5", "1..0", "\"open", "\"bad \\q escape\"", "(1.0)", "(1, 2, 3, 4, 5)",
          "[1, 2", "[1 2]", "{a 1}", "Rec{1,", "@2026-02-29T00:00:00.000000000Z",
          "@2026-13-01T00:00:00.000000000Z", "@2026-01-01T24:00:00.000000000Z",
          "@2026-01-01 00:00:00.000000000Z", "@2262-04-11T23:47:16.854775808Z", "1 2", ""}) {
        SaveValue value;
        EXPECT_FALSE(SaveFileFormat::ReadValue(text, value)) << text;
    }
}

TEST(SaveFileFormat, DeepNestingIsRefusedRatherThanRecursedWithoutEnd) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    SaveValue value;
    // nested(2) gives [[]]. The reader's limit has to lie between these two depths; recursing once
    // per bracket without a limit could exhaust the stack.
    EXPECT_TRUE(SaveFileFormat::ReadValue(nested(20), value));
    EXPECT_FALSE(SaveFileFormat::ReadValue(nested(100000), value));
}

TEST(SaveFileFormat, AWholeFileReadsBackAndAnyDamageIsNoticed) {
    SaveEntries entries{
        {"SoftCurrency", V::Int(120)},
        {"odd \"key\"\n", V::List({V::Float(1.5f), V::Float(2)})},
        {"LastPlayedData", V::Record("LastPlayed", {V::String("Level03"), V::Enum("Pickup")})}};
    std::string text;
    SaveFileFormat::Write(entries, text);

    SaveEntries back;
    std::string problem;
    ASSERT_TRUE(SaveFileFormat::Read(text, back, problem)) << problem;
    EXPECT_EQ(back, entries);

    for (size_t length = 0; length < text.size(); ++length) {
        // Length 0 is among the cuts, so an empty text is refused too.
        EXPECT_FALSE(SaveFileFormat::Read(text.substr(0, length), back, problem)) << "cut at " << length;
    }
    for (size_t at = 0; at < text.size(); ++at) {
        std::string damaged = text;
        // Flips one bit, which can leave the syntax intact: '1' (0x31) becomes '5' (0x35), so 120
        // would read as 520. The reader has to notice by more than the grammar.
        damaged[at] ^= 0x04;
        EXPECT_FALSE(SaveFileFormat::Read(damaged, back, problem)) << "damaged at " << at;
    }
    // Both halves are whole files, so the refusal shows that nothing may follow the end of the
    // first.
    EXPECT_FALSE(SaveFileFormat::Read(text + text, back, problem));
}

TEST(SaveFileFormat, AnEmptyStoreStillWritesAWholeFile) {
    std::string text;
    SaveFileFormat::Write({}, text);
    // Starts with an entry so that the read must replace the old contents, not add to them.
    SaveEntries back{{"x", V::Int(1)}};
    std::string problem;
    EXPECT_TRUE(SaveFileFormat::Read(text, back, problem)) << problem;
    EXPECT_TRUE(back.empty());
}
