/*
 * Checks glyph lookup, kerning and distance-field rendering against the installed Quicksand font.
 * Most tests share the family from FontFamily::Default(). The render-ahead test loads two separate
 * families, so that glyphs prepared in advance can be compared with glyphs rendered on demand.
 * Asking a face for a glyph yields its metrics and a region, and the pixels are then read from the
 * family's atlas at that region.
 */
#include "platform/text/FontFamily.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace {
// u and v run from 0 to 1 across the region. Scaling by width - 1 makes 1 land on the last column:
// a 20 pixel wide glyph reads columns 0 to 19. The region must not be empty, which the caller
// asserts first.
uint8_t FieldAt(const GlyphAtlas& atlas, const GlyphInfo& glyph, float u, float v) {
    const int x = glyph.region.x + int(u * (glyph.region.width - 1));
    const int y = glyph.region.y + int(v * (glyph.region.height - 1));
    return atlas.Pixels()[size_t(y) * atlas.Width() + x];
}
}  // namespace

TEST(FontFamily, RendersDistanceFieldsIntoTheSharedAtlas) {
    FontFamily* fonts = FontFamily::Default();
    ASSERT_TRUE(fonts) << "the Quicksand font is not installed";
    const GlyphInfo& regular = fonts->Regular().Glyph(U'I');
    const GlyphInfo& bold = fonts->Bold().Glyph(U'I');
    ASSERT_GT(regular.region.width, 0);
    ASSERT_GT(bold.region.width, 0);
    EXPECT_FALSE(regular.fallback);
    // Inside the stem the field is above the edge value, out at the padded corners below it.
    EXPECT_GT(FieldAt(fonts->Atlas(), regular, 0.5f, 0.5f), 128);
    EXPECT_LT(FieldAt(fonts->Atlas(), regular, 0.0f, 0.0f), 128);
    EXPECT_LT(FieldAt(fonts->Atlas(), regular, 1.0f, 1.0f), 128);
    EXPECT_GT(bold.width, regular.width) << "the bold face has a wider stem";
    EXPECT_GT(fonts->Regular().Glyph(U' ').advance, 0);
    // A space moves the pen but has no ink, so it takes no room in the atlas.
    EXPECT_EQ(fonts->Regular().Glyph(U' ').region.width, 0);
}

TEST(FontFamily, ReadsPairKerning) {
    FontFamily* fonts = FontFamily::Default();
    ASSERT_TRUE(fonts);
    FontFace& face = fonts->Regular();
    EXPECT_LT(face.Kerning(face.Glyph(U'A'), face.Glyph(U'V')), -0.01f);
    EXPECT_LT(face.Kerning(face.Glyph(U'T'), face.Glyph(U'o')), -0.01f);
    // A pair without an entry gives exactly zero, so no tolerance is needed.
    EXPECT_EQ(face.Kerning(face.Glyph(U'H'), face.Glyph(U'H')), 0.0f);
}

TEST(FontFamily, MissingCharacterShowsTheStandIn) {
    FontFamily* fonts = FontFamily::Default();
    ASSERT_TRUE(fonts);
    FontFace& face = fonts->Regular();
    EXPECT_FALSE(face.Has(0x4E2D));
    // This reference is still read after the next Glyph call, so the test relies on earlier
    // results surviving later lookups.
    const GlyphInfo& missing = face.Glyph(0x4E2D);
    const GlyphInfo& question = face.Glyph(U'?');
    EXPECT_TRUE(missing.fallback);
    EXPECT_EQ(missing.glyphIndex, question.glyphIndex);
    EXPECT_GT(missing.region.width, 0);
    EXPECT_GT(missing.advance, 0);
}

// Fields rendered ahead on the workers are the ones rendered here, whatever order they are asked in:
// taken ready, waited for, taken off a worker's list, or never on it.
TEST(FontFamily, GlyphsRenderedAheadMatchThoseRenderedHere) {
    const std::string dir = "/usr/share/fonts/truetype/quicksand/";
    auto here = FontFamily::Load(dir + "Quicksand-Regular.ttf", dir + "Quicksand-Bold.ttf");
    auto ahead = FontFamily::Load(dir + "Quicksand-Regular.ttf", dir + "Quicksand-Bold.ttf");
    if (!here || !ahead) GTEST_SKIP() << "the Quicksand font is not installed";
    ahead->RenderAhead(U"eatWM@ ?Q");
    ahead->RenderAhead(U"z");  // once per family: z is never ahead
    EXPECT_TRUE(ahead->Bold().TakeReady(U'x')) << "not on the list: rendered at once";
    const std::u32string asked = U"Q@xeWz? Ma\u4e2dt";
    for (bool bold : {false, true})
        for (char32_t code : asked) {
            const GlyphInfo& a = ahead->Face(bold).Glyph(code);
            const GlyphInfo& b = here->Face(bold).Glyph(code);
            SCOPED_TRACE(testing::Message() << "bold " << bold << ", code " << uint32_t(code));
            EXPECT_EQ(a.glyphIndex, b.glyphIndex);
            EXPECT_EQ(a.fallback, b.fallback);
            EXPECT_FLOAT_EQ(a.advance, b.advance);
            EXPECT_FLOAT_EQ(a.left, b.left);
            EXPECT_FLOAT_EQ(a.top, b.top);
            // Sizes are asserted before the pixels because the loops below walk both regions with
            // a's dimensions.
            ASSERT_EQ(a.region.width, b.region.width);
            ASSERT_EQ(a.region.height, b.region.height);
            // The two atlases may have packed the glyph at different places, so pixels are
            // compared relative to each region's own corner.
            for (int y = 0; y < a.region.height; ++y)
                for (int x = 0; x < a.region.width; ++x)
                    ASSERT_EQ(ahead->Atlas()
                                  .Pixels()[size_t(a.region.y + y) * ahead->Atlas().Width() + a.region.x + x],
                              here->Atlas()
                                  .Pixels()[size_t(b.region.y + y) * here->Atlas().Width() + b.region.x + x])
                        << "at " << x << "," << y;
        }
}

TEST(FontFamily, UnreadableFileGivesNoFamily) {
    Log::SetQuiet(true);
    // EXPECT rather than ASSERT, so that logging is switched back on even if this check fails.
    EXPECT_FALSE(FontFamily::Load("no-such-font.ttf", "no-such-font.ttf"));
    Log::SetQuiet(false);
}
