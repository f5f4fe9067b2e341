/*
 * Lays out marked-up text in boxes and checks the quads, counts and sizes that come back. A layout
 * takes the text, its settings, a font family and an optional sprite lookup, and its quads refer
 * to regions of the family's atlas. Positions grow upwards from the box's lower left corner. Quads
 * are larger than the ink, so the tests take the field's padding off before they compare edges.
 * The last test uses a family of its own because it makes the atlas grow.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/text/FontFamily.h"

namespace {
// A failed assertion in SetUp keeps the test body from running, so the tests can dereference fonts
// without a check.
class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        fonts = FontFamily::Default();
        ASSERT_TRUE(fonts) << "the Quicksand font is not installed";
    }

    const TextLayoutResult& Build(std::string_view text, const TextLayoutSettings& settings,
                                  const InlineSpriteLookup& sprites = {}) {
        return layout.Build(text, settings, *fonts, sprites);
    }

    // The drawn part of a glyph quad: its field reaches this far past the outline on every side.
    static float Padding(float fontSize) {
        // The spread is in field pixels. Dividing by the pixels per em and multiplying by the font
        // size turns it into layout units, so the value holds only for text drawn at that size.
        return fontSize * FontFamily::FieldSpread / float(FontFamily::FieldPixelsPerEm);
    }

    static int Glyphs(const TextLayoutResult& result) {
        int count = 0;
        // Inline sprites are left out, and spaces have no quad to count.
        for (const TextQuad& quad : result.quads) count += quad.kind == TextQuadKind::Glyph;
        return count;
    }

    FontFamily* fonts = nullptr;
    TextLayout layout;
};

// One word is far too long for the narrow boxes, which forces a break inside it. The text has no
// line feeds, and it is plain ASCII, so its bytes can be counted as characters.
constexpr std::string_view Story =
    "Pim flew over the meadow and counted every yellow flower, then a rather extraordinarily "
    "longwordthatcannotfitanywhere and on past the mushrooms.";
}  // namespace

TEST_F(TextLayoutTest, WrappingKeepsEveryGlyphInsideTheBox) {
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        for (float width : {25.0f, 48.0f, 77.0f, 140.0f, 1000.0f}) {
            TextLayoutSettings settings;
            settings.box = {10, -5, width, 1000};
            settings.fontSize = 6;
            settings.align = align;
            const TextLayoutResult& result = Build(Story, settings);
            const float pad = Padding(settings.fontSize);
            const float slack = 0.02f * settings.fontSize;
            for (const TextQuad& quad : result.quads) {
                // Padding is added on the left and taken off on the right to get back to the ink.
                // The slack is 2 percent of the font size, here 0.12.
                ASSERT_GE(quad.position.x + pad, settings.box.x - slack) << width;
                ASSERT_LE(quad.position.x + quad.size.x - pad, settings.box.x + width + slack) << width;
            }
            // Nothing is lost to the wrapping: every non-space symbol is drawn.
            int letters = 0;
            for (char c : Story) letters += c != ' ';
            EXPECT_EQ(Glyphs(result), letters);
            // The text fits on one line at width 1000 and wraps at the four smaller widths.
            EXPECT_EQ(result.lines > 1, width < 1000.0f) << width;
            EXPECT_FALSE(result.overflows);
        }
    }
}

TEST_F(TextLayoutTest, WithoutWrappingOnlyLineFeedsBreak) {
    TextLayoutSettings settings;
    settings.box = {0, 0, 20, 100};
    settings.wrap = false;
    const TextLayoutResult& result = Build("a long line that runs on\nand a second", settings);
    EXPECT_EQ(result.lines, 2);
    // With wrapping off, a line wider than the box stays whole and is reported as overflow.
    EXPECT_TRUE(result.overflows);
}

TEST_F(TextLayoutTest, ShrinkToFitPicksTheLargestSizeThatFits) {
    TextLayoutSettings settings;
    settings.box = {0, 0, 120, 40};
    settings.autoSize = true;
    settings.minSize = 2;
    settings.maxSize = 30;
    const TextLayoutResult& fitted = Build(Story, settings);
    const float size = fitted.fontSize;
    EXPECT_GT(size, settings.minSize);
    EXPECT_LT(size, settings.maxSize);
    EXPECT_FALSE(fitted.overflows);
    EXPECT_LE(fitted.textSize.x, settings.box.width * 1.001f);
    EXPECT_LE(fitted.textSize.y, settings.box.height * 1.001f);
    for (const TextQuad& quad : fitted.quads) {
        // The box starts at 0, so its width is also the right edge. The padding depends on the
        // size the layout chose, not on the one in the settings.
        EXPECT_LE(quad.position.x + quad.size.x - Padding(size), settings.box.width + 0.02f * size);
        EXPECT_GE(quad.position.y + Padding(size), -0.3f * size) << "no glyph hangs below the box";
    }

    settings.autoSize = false;
    // Tests the search from above: the chosen size must be within 3 percent of the largest that
    // fits.
    settings.fontSize = size * 1.03f;
    EXPECT_TRUE(Build(Story, settings).overflows) << "a little larger would not have fitted";

    settings.autoSize = true;
    // Short text would fit at more than the maximum, so the result is held at maxSize.
    EXPECT_EQ(Build("Hi", settings).fontSize, settings.maxSize);
    settings.box.height = 0.5f;
    // When even the smallest size is too tall, minSize is used and the text may overflow.
    EXPECT_EQ(Build(Story, settings).fontSize, settings.minSize) << "nothing fits: the smallest size";
}

TEST_F(TextLayoutTest, CountsAndLimitsVisibleCharactersAndWords) {
    // Tags count for nothing, while both spaces and the line feed count as characters: 3 + 1 + 3 +
    // 2 + 5 + 1 + 4 = 19. Of these, 15 are drawn.
    const std::string_view text = "one two  <b>three</b>\nfour";
    struct Case {
        int maxCharacters, maxWords, glyphs;
    };
    // Minus one means no limit. Five characters are "one t", which draws 4 glyphs, and nine end
    // after the double space and draw 6. With both limits set the tighter one wins: 5 characters
    // against 3 words still gives 4.
    const Case cases[] = {
        {-1, -1, 15}, {0, -1, 0},  {5, -1, 4},  {9, -1, 6}, {-1, 0, 0},
        {-1, 1, 3},   {-1, 3, 11}, {-1, 9, 15}, {5, 3, 4},  {100, 2, 6},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings;
        settings.box = {0, 0, 200, 50};
        settings.visibleCharacterLimit = c.maxCharacters;
        settings.visibleWordLimit = c.maxWords;
        const TextLayoutResult& result = Build(text, settings);
        // The totals describe the whole text, whatever the limits hide.
        EXPECT_EQ(result.characters, 19);
        EXPECT_EQ(result.words, 4);
        EXPECT_EQ(Glyphs(result), c.glyphs) << c.maxCharacters << " characters, " << c.maxWords << " words";
    }
    EXPECT_EQ(Build("", {}).characters, 0);
    EXPECT_EQ(Build("", {}).words, 0);
    // Spaces and line feeds alone form no word.
    EXPECT_EQ(Build("  \n ", {}).words, 0);
}

TEST_F(TextLayoutTest, PageModeSplitsOverflowIntoPages) {
    TextLayoutSettings settings;
    settings.fontSize = 10;
    settings.lineHeightScale = 1;
    // Room for three lines of 12.5 and a little more, not four.
    settings.box = {0, 0, 500, 10 + 2 * 12.5f + 2.5f + 5};
    settings.flow = TextFlow::Pages;
    // Seven lines of two glyphs, three to a page, split into 3, 3 and 1, which gives 6, 6 and 2
    // glyphs.
    const std::string text = "L1\nL2\nL3\nL4\nL5\nL6\nL7";
    struct Case {
        int shownPage, shown, glyphs;
    };
    // The first number is the page asked for, the second the page shown. Requests out of range
    // move to the nearest page: 0 shows page 1 and 9 shows page 3.
    for (const Case& c : {Case{1, 1, 6}, Case{2, 2, 6}, Case{3, 3, 2}, Case{0, 1, 6}, Case{9, 3, 2}}) {
        settings.shownPage = c.shownPage;
        const TextLayoutResult& result = Build(text, settings);
        EXPECT_EQ(result.pages, 3);
        EXPECT_EQ(result.page, c.shown);
        EXPECT_EQ(Glyphs(result), c.glyphs) << "page " << c.shownPage;
        for (const TextQuad& quad : result.quads) {
            EXPECT_GE(quad.position.y + Padding(10), settings.box.y - 0.3f);
            EXPECT_LE(quad.position.y + quad.size.y - Padding(10),
                      settings.box.y + settings.box.height + 0.3f);
        }
        // The line feeds count too: 14 letters and digits plus 6 breaks make 20.
        EXPECT_EQ(result.characters, int(text.size())) << "counts cover every page";
    }
    settings.flow = TextFlow::Clip;
    settings.shownPage = 1;
    // Clipping shows what the first page would, but reports a single page.
    EXPECT_EQ(Glyphs(Build(text, settings)), 6);
    EXPECT_EQ(Build(text, settings).pages, 1);
    settings.flow = TextFlow::Unbounded;
    EXPECT_EQ(Glyphs(Build(text, settings)), 14);
    // Empty text has no pages at all, so callers cannot count on at least one.
    EXPECT_EQ(Build("", settings).pages, 0);
}

TEST_F(TextLayoutTest, MalformedMarkupShowsAsText) {
    struct Case {
        std::string_view text;
        int characters;
    };
    // A tag that is understood adds nothing to the count, and one that is not counts letter by
    // letter. A rejected opening tag leaves its closing tag unmatched, so "<color=oops>x</color>"
    // gives 12 + 1 + 8 = 21. In "<<b>b</b>" the first bracket is text and the tag after it still
    // works, which leaves 2. An unclosed <b> is valid and simply runs to the end.
    const Case cases[] = {
        {"<b>bold</b>", 4},
        {"a < b", 5},
        {"<b", 2},
        {"x</b>", 5},
        {"<color=oops>x</color>", 21},
        {"<color=#12345>x", 15},
        {"<size=abc>x", 11},
        {"<size=-5>x", 10},
        {"<sprite>", 8},
        {"<sprite name=\"\">", 16},
        {"<>", 2},
        {"<unknown tag>", 13},
        {"<<b>b</b>", 2},
        {"<b>never closed", 12},
    };
    for (const Case& c : cases) {
        const TextLayoutResult& result = Build(c.text, {});
        EXPECT_EQ(result.characters, c.characters) << c.text;
    }
}

TEST_F(TextLayoutTest, MarkupSetsColourFaceAndSize) {
    TextLayoutSettings settings;
    settings.box = {0, 0, 500, 50};
    settings.color = {1, 1, 1, 0.5f};
    const TextLayoutResult& result =
        Build("<color=#ff3d6e>I</color>I<b>I</b><size=200%>I</size><size=3>I</size>", settings);
    ASSERT_EQ(result.quads.size(), 5u);
    const Color pink = Colors::Hex("#ff3d6e");
    // The tag replaces red, green and blue, and the alpha of 0.5 comes from the label's colour.
    EXPECT_EQ(result.quads[0].color, Color(pink.r, pink.g, pink.b, 0.5f))
        << "the label's alpha still applies";
    // After the closing tag the label's own colour is back.
    EXPECT_EQ(result.quads[1].color, settings.color);
    EXPECT_GT(result.quads[2].size.x, result.quads[1].size.x) << "bold has a wider stem";
    // A percentage scales the label's font size, while a bare number replaces it: 3 against the
    // default size of 10 gives the 0.3 below.
    EXPECT_FLOAT_EQ(result.quads[3].size.y, 2 * result.quads[1].size.y);
    EXPECT_FLOAT_EQ(result.quads[4].size.y, 0.3f * result.quads[1].size.y);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
    TextLayoutSettings settings;
    const float pair = Build("AV", settings).textSize.x;
    const float a = Build("A", settings).textSize.x;
    // Taking " V" from "A V" leaves the width of an A that does not stand next to a V. Adding a
    // lone V gives the unkerned width of the pair, and "AV" must be narrower than that by 5
    // percent of the font size.
    const float spaced = Build("A V", settings).textSize.x - Build(" V", settings).textSize.x;
    EXPECT_GT(a, 0);
    EXPECT_LT(pair, spaced + Build("V", settings).textSize.x - 0.05f * settings.fontSize);
}

TEST_F(TextLayoutTest, MultiByteAndMissingCharacters) {
    const TextLayoutResult& result = Build("Grüße, Māra 中", {});
    // Characters are code points, not bytes: the accented letters take two bytes each and the last
    // character three, yet the count is 13. Without the two spaces 11 glyphs remain.
    EXPECT_EQ(result.characters, 13);
    EXPECT_EQ(result.words, 3);
    ASSERT_EQ(Glyphs(result), 11);
    EXPECT_FALSE(fonts->Regular().Glyph(U'ü').fallback);
    const TextQuad& missing = result.quads.back();
    const TextQuad question = Build("?", {}).quads.at(0);
    EXPECT_EQ(missing.uvMin, question.uvMin);
    EXPECT_EQ(missing.uvMax, question.uvMax);
    // A broken byte in the middle costs one stand-in and nothing else.
    EXPECT_EQ(Build("ab\xFF"
                    "cd",
                    {})
                  .characters,
              5);
    // The literal is split because c and d are hex digits and would otherwise be read as part of
    // the \xFF escape.
    EXPECT_EQ(Glyphs(Build("ab\xFF"
                           "cd",
                           {})),
              5);
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheLineHeight) {
    const InlineSpriteLookup sprites = [](std::string_view name) -> std::optional<InlineSprite> {
        if (name != "flower") return std::nullopt;
        return InlineSprite{nullptr, {0.25f, 0.5f}, {0.5f, 0.75f}, 2.0f};
    };
    TextLayoutSettings settings;
    settings.fontSize = 10;
    const TextLayoutResult& result =
        Build("a<sprite name=\"flower\">b <sprite name=weed>", settings, sprites);
    ASSERT_EQ(result.quads.size(), 4u);
    EXPECT_EQ(result.characters, 5);
    EXPECT_EQ(result.words, 2);
    const TextQuad& flower = result.quads[1];
    EXPECT_EQ(flower.kind, TextQuadKind::Sprite);
    EXPECT_EQ(flower.uvMax, Vec2(0.5f, 0.75f));
    const float line = (fonts->Regular().Ascender() + fonts->Regular().Descender()) * settings.fontSize;
    EXPECT_FLOAT_EQ(flower.size.y, line);
    EXPECT_FLOAT_EQ(flower.size.x, 2 * line);
    EXPECT_GE(result.quads[2].position.x + Padding(10), flower.position.x + flower.size.x - 0.5f)
        << "the next letter follows the picture";
    EXPECT_EQ(result.quads[3].kind, TextQuadKind::Glyph) << "an unknown picture shows the stand-in";
}

TEST_F(TextLayoutTest, AlignsLinesAndPages) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float centreX, centreY;  // of the text's ink, as a share of the box
    };
    // The centres are shares of the box measured from its lower left corner, so Top is near 0.9.
    // With the box at (100, 200) and 200 x 100 in size, the first case expects the ink centred
    // near (120, 290).
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 0.1f, 0.9f},
        {TextAlign::Center, TextVerticalAlign::Middle, 0.5f, 0.5f},
        {TextAlign::Right, TextVerticalAlign::Bottom, 0.9f, 0.1f},
    };
    for (const Case& c : cases) {
        TextLayoutSettings settings;
        settings.box = {100, 200, 200, 100};
        settings.fontSize = 10;
        settings.align = c.align;
        settings.verticalAlign = c.vertical;
        const TextLayoutResult& result = Build("HHHHH", settings);
        // Start values far outside the box, so that the first quad replaces both.
        Vec2 low{1e9f}, high{-1e9f};
        for (const TextQuad& quad : result.quads) {
            low = glm::min(low, quad.position + Padding(10));
            high = glm::max(high, quad.position + quad.size - Padding(10));
        }
        const Vec2 centre = ((low + high) * 0.5f - Vec2(100, 200)) / Vec2(200, 100);
        EXPECT_NEAR(centre.x, c.centreX, 0.05f) << int(c.align);
        EXPECT_NEAR(centre.y, c.centreY, 0.06f) << int(c.vertical);
    }
}

TEST_F(TextLayoutTest, RefreshedUVsPointAtTheSamePixelsAfterTheAtlasGrows) {
    // A family of its own, because the filler blocks below would otherwise grow the atlas that the
    // other tests share.
    auto family = FontFamily::Load("/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
                                   "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    ASSERT_TRUE(family);
    TextLayout own;
    TextLayoutResult result = own.Build("Hello", {}, *family);
    // Keeps the old UVs together with the atlas size they were made for, as RefreshUVs rewrites
    // the result in place.
    const TextLayoutResult before = result;
    std::vector<uint8_t> filler(200 * 200, 0);
    const int width = family->Atlas().Width(), height = family->Atlas().Height();
    // Stops at the first change of either side, since the atlas may grow in one direction only.
    while (family->Atlas().Width() == width && family->Atlas().Height() == height)
        ASSERT_TRUE(family->Atlas().Add(200, 200, filler.data()));
    TextLayout::RefreshUVs(result, family->Atlas());
    ASSERT_EQ(result.quads.size(), before.quads.size());
    const Vec2 newSize{family->Atlas().Width(), family->Atlas().Height()};
    for (size_t i = 0; i < result.quads.size(); ++i) {
        const Vec2 oldSize{before.atlasWidth, before.atlasHeight};
        // A UV times the atlas size is a pixel position, and growing does not move glyphs. Pixel
        // 256 is 0.5 in an atlas 512 wide and must become 0.25 when the width is 1024.
        EXPECT_NEAR(result.quads[i].uvMin.x * newSize.x, before.quads[i].uvMin.x * oldSize.x, 1e-3f);
        EXPECT_NEAR(result.quads[i].uvMax.y * newSize.y, before.quads[i].uvMax.y * oldSize.y, 1e-3f);
    }
}
