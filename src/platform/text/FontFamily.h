#pragma once
// Fonts as distance-field glyphs. Each glyph is rendered once, at a fixed pixel size, as a signed
// distance field into the family's shared atlas; a shader thresholds the field at 0.5, so the same
// pixels stay sharp at any drawn size. All measures here are in ems (1 = the font size).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/GlyphAtlas.h"

struct GlyphInfo {
    uint32_t glyphIndex = 0;
    /// The pixels in the atlas; empty for blank glyphs such as a space.
    AtlasRegion region;
    /// The field's rectangle from the pen on the baseline, y up: left edge and top edge, size.
    float left = 0, top = 0, width = 0, height = 0;
    float advance = 0;
    /// This font has no such character and shows its stand-in instead.
    bool fallback = false;
};

class FontFamily;

class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Never fails: a character the font lacks gives the stand-in glyph, marked `fallback`.
    const GlyphInfo& Glyph(char32_t code);
    bool Has(char32_t code) const;
    /// The advance change between two glyphs, in ems.
    float Kerning(const GlyphInfo& left, const GlyphInfo& right) const;

    float Ascender() const { return _ascender; }
    /// Below the baseline, positive.
    float Descender() const { return _descender; }
    /// Baseline to baseline at a line spacing of 1.
    float LineHeight() const { return _lineHeight; }

    /// True when the glyph of `code` is in the atlas or can go in without rendering: rendered ahead
    /// and waiting to be taken (it is taken now), or never to be rendered ahead. False while it is
    /// still to be rendered ahead, so that a caller with a budget can leave it for later.
    bool TakeReady(char32_t code);

    struct Field;  // a rendered field not yet placed in the atlas

private:
    friend class FontFamily;
    struct Native;
    class Ahead;
    FontFace(std::unique_ptr<Native> native, GlyphAtlas& atlas);
    GlyphInfo Place(const Field& field);

    std::unique_ptr<Native> _native;
    GlyphAtlas& _atlas;
    std::unordered_map<char32_t, GlyphInfo> _glyphs;
    std::unique_ptr<Ahead> _ahead;  // with RenderAhead: the fields a worker renders from its own copy
    float _ascender = 0.8f, _descender = 0.2f, _lineHeight = 1.2f;
};

class FontFamily {
public:
    /// The size the fields are rendered at, and how far out from the outline they reach, in pixels.
    static constexpr int FieldPixelsPerEm = 48;
    static constexpr int FieldSpread = 6;

    /// Empty (and an error logged) when a file cannot be read as a font.
    static std::unique_ptr<FontFamily> Load(const std::string& regularPath, const std::string& boldPath);
    /// The game's face, Quicksand Regular and Bold, loaded on first use from the baked fonts/ folder or
    /// the system's fonts; empty when it is in neither.
    static FontFamily* Default();

    ~FontFamily();

    FontFace& Regular() { return *_regular; }
    FontFace& Bold() { return *_bold; }
    FontFace& Face(bool bold) { return bold ? *_bold : *_regular; }
    /// Renders the fields of these characters ahead, on a worker thread for each face (each with its
    /// own reader of the font file), in the order given; a glyph asked for meanwhile is taken from
    /// there, waited for if its worker is on it, or rendered here if its worker has not come to it.
    /// The atlas is only ever written here, in the order glyphs are asked for. Once per family.
    void RenderAhead(std::u32string_view codes);
    GlyphAtlas& Atlas() { return _atlas; }
    const GlyphAtlas& Atlas() const { return _atlas; }

private:
    struct Library;
    FontFamily() = default;

    std::string _regularPath, _boldPath;
    bool _renderingAhead = false;
    std::unique_ptr<Library> _library;
    GlyphAtlas _atlas{512, 4096};
    // Faces are declared after the library so that they close first.
    std::unique_ptr<FontFace> _regular, _bold;
};
