#pragma once
// Lays rich text out in a box and turns it into quads for a batcher. Coordinates are the label's own
// units with y up; the box's (x, y) is its lower-left corner. A layout object keeps its buffers, so
// rebuilding the same label again and again does not allocate once they have grown.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/text/RichTextMarkup.h"

class FontFamily;
class GlyphAtlas;
class Texture;

ENUM(TextAlign, Left, Center, Right)
ENUM(TextVerticalAlign, Top, Middle, Bottom)
/// What happens to lines below the box: they carry on below it, are left out, or go to later pages.
ENUM(TextFlow, Unbounded, Clip, Pages)

struct TextLayoutSettings {
    Rect box{0, 0, 100, 20};
    /// The em height in the label's units; with autoSize the largest size between min and max that fits.
    float fontSize = 10;
    bool autoSize = false;
    float minSize = 4, maxSize = 40;
    /// Off: lines break only at line feeds.
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Times the font's own distance from baseline to baseline.
    float lineHeightScale = 1;
    TextFlow flow = TextFlow::Unbounded;
    /// Negative shows all. Characters count every symbol, spaces and line feeds included; words are
    /// runs of symbols between spaces.
    int visibleCharacterLimit = -1;
    int visibleWordLimit = -1;
    /// 1-based, in page mode; values outside the pages show the nearest page.
    int shownPage = 1;
    Color color = Colors::White;
};

/// A picture placed in a line by <sprite name="...">.
struct InlineSprite {
    const Texture* texture = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    /// Width over height.
    float aspect = 1;
};
using InlineSpriteLookup = std::function<std::optional<InlineSprite>(std::string_view name)>;

enum class TextQuadKind { Glyph, Sprite };

struct TextQuad {
    /// Lower-left corner and size, in the label's units.
    Vec2 position{0}, size{0};
    /// UVs at the lower-left and the upper-right corner. The glyph atlas stores rows top-down, so a
    /// glyph's uvMin.y is the larger of the two.
    Vec2 uvMin{0}, uvMax{0};
    Color color{1};
    /// Glyphs sample the font family's atlas as a distance field; sprites sample `texture`.
    TextQuadKind kind = TextQuadKind::Glyph;
    const Texture* texture = nullptr;
};

struct TextLayoutResult {
    /// The visible symbols of the page shown.
    std::vector<TextQuad> quads;
    int characters = 0, words = 0, lines = 0;
    /// 0 for an empty text; 1 unless in page mode.
    int pages = 0;
    /// The page the quads show, 1-based (0 for an empty text).
    int page = 0;
    float fontSize = 0;
    /// The extent of all lines at that size, and whether they are taller or wider than the box.
    Vec2 textSize{0};
    bool overflows = false;
    /// The glyph atlas's size when the UVs were made; see RefreshUVs.
    int atlasWidth = 0, atlasHeight = 0;
};

class TextLayout {
public:
    /// Rebuilds at once. Never fails on content: malformed markup shows as text, a missing glyph or an
    /// unknown sprite shows the font's stand-in.
    const TextLayoutResult& Build(std::string_view text, const TextLayoutSettings& settings,
                                  FontFamily& fonts, const InlineSpriteLookup& sprites = {});
    const TextLayoutResult& Result() const { return _result; }

    /// Rescales the glyph UVs of a layout made before the atlas last grew; the pixels have not moved.
    static void RefreshUVs(TextLayoutResult& result, const GlyphAtlas& atlas);
    void RefreshUVs(const GlyphAtlas& atlas) { RefreshUVs(_result, atlas); }

private:
    struct Symbol {
        const MarkupSymbol* source = nullptr;
        const struct GlyphInfo* glyph = nullptr;  // null for sprites and line feeds
        int sprite = -1;                          // a slot of _spriteSlots
        bool space = false, lineFeed = false;
        int word = -1;  // -1 for spaces
        // At the size being tried:
        float size = 0, kerning = 0, advance = 0, inkRight = 0, ascent = 0, descent = 0, height = 0;
    };
    struct Line {
        int begin = 0, end = 0;
        float width = 0, ascent = 0, descent = 0, height = 0;
        float drop = 0;  // from the first line's baseline down to this one's
    };
    void Measure(float baseSize, const TextLayoutSettings& settings, FontFamily& fonts);
    void BreakLines(const TextLayoutSettings& settings);
    float LinesHeight(int first, int last) const;
    bool Fits(const TextLayoutSettings& settings) const;
    void Emit(const TextLayoutSettings& settings, FontFamily& fonts);

    MarkupText _markup;
    std::vector<Symbol> _symbols;
    std::vector<std::optional<InlineSprite>> _spriteSlots;
    std::vector<Line> _lines;
    std::vector<int> _pageStarts;
    TextLayoutResult _result;
};
