/*
 * Feeds the kerning reader the font's real positioning table, then shortened and overwritten
 * copies of it. The glyph indices come from the loaded font, so the lookups use indices the intact
 * table was made for.
 */
#include "platform/text/PairKerning.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/text/FontFamily.h"

namespace {
// The font's glyph positioning table, found through the font file's table directory.
std::vector<uint8_t> PositioningTable(const std::string& path) {
    // The directory has big-endian numbers: the table count is at byte 4 and 16-byte records start
    // at byte 12, with the tag first, the offset at 8 and the length at 12. The reads go through
    // at(), so a file too short for its directory throws. A font without the table gives an empty
    // result.
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    auto read16 = [&](size_t at) { return size_t(file.at(at) << 8 | file.at(at + 1)); };
    auto read32 = [&](size_t at) { return read16(at) << 16 | read16(at + 2); };
    for (size_t i = 0, count = read16(4); i < count; ++i) {
        const size_t record = 12 + i * 16;
        if (std::string(file.begin() + record, file.begin() + record + 4) == "GPOS") {
            const size_t offset = read32(record + 8), length = read32(record + 12);
            return {file.begin() + offset, file.begin() + offset + length};
        }
    }
    return {};
}
}  // namespace

TEST(PairKerning, DamagedTablesAreReadSafely) {
    FontFamily* fonts = FontFamily::Default();
    ASSERT_TRUE(fonts);
    const std::vector<uint8_t> table =
        PositioningTable("/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf");
    ASSERT_FALSE(table.empty());
    std::vector<uint16_t> glyphs;
    // Looping over the literal includes its terminating zero, so there are nine entries. The first
    // two are A and V, which the checks below rely on.
    for (char32_t c : U"AVTo.yWa") glyphs.push_back(uint16_t(fonts->Regular().Glyph(c).glyphIndex));

    const PairKerning whole(table);
    EXPECT_LT(whole.Adjust(glyphs[0], glyphs[1]), 0);

    // Cut short anywhere, or with bytes overwritten, the table gives some number and reads nothing
    // outside itself (the sanitizer build checks the latter).
    for (size_t length = 0; length < table.size(); length += 1 + length / 7) {
        // The step grows with the length: 0 to 7 one by one, then 9, 11, 13, 15, 18. The header is
        // cut at nearly every byte while the long tail stays quick to cover.
        const PairKerning cut(std::vector<uint8_t>(table.begin(), table.begin() + length));
        for (uint16_t left : glyphs)
            for (uint16_t right : glyphs) (void)cut.Adjust(left, right);
    }
    uint32_t noise = 12345;
    for (int round = 0; round < 40; ++round) {
        std::vector<uint8_t> damaged = table;
        for (int i = 0; i < 30; ++i) {
            // A fixed seed and wrapping unsigned arithmetic give the same damage on every run, so
            // a failure can be repeated.
            noise = noise * 1664525u + 1013904223u;
            damaged[(noise >> 8) % damaged.size()] = uint8_t(noise >> 24);
        }
        const PairKerning broken(std::move(damaged));
        for (uint16_t left : glyphs)
            for (uint16_t right : glyphs) (void)broken.Adjust(left, right);
    }
    // A reader without a table adjusts nothing.
    EXPECT_EQ(PairKerning().Adjust(glyphs[0], glyphs[1]), 0);
}
