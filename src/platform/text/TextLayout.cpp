/*
 * Turns marked-up text into positioned quads for glyphs and inline pictures. Build parses the
 * markup, resolves each symbol to a glyph or picture, then runs Measure and BreakLines for a font
 * size, several times when the size is automatic, and finally Emit. These steps share _symbols and
 * _lines: BreakLines needs the advances of the latest Measure, and Emit needs both to belong to
 * the final size. Lengths are in the label's units with y pointing up, and line ranges are
 * half-open.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/FontFamily.h"
#include "platform/text/Utf8.h"

namespace {
// Slack for comparing sums of float advances with the box, in the label's units per unit of box.
constexpr float Slack = 1e-3f;
constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr int TabSpaces = 4;

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == ZeroWidthSpace;
}
}  // namespace

const TextLayoutResult& TextLayout::Build(std::string_view text, const TextLayoutSettings& settings,
                                          FontFamily& fonts, const InlineSpriteLookup& sprites) {
    _result.quads.clear();
    // A counter that gains a digit in play should find the room there already.
    if (_result.quads.capacity() < std::max<size_t>(16, text.size()))
        _result.quads.reserve(std::max<size_t>(16, text.size() + text.size() / 2));
    ParseMarkup(text, _markup);

    // Resolved once per Build and not per size trial. An empty slot means that there is no
    // picture; symbols refer to filled slots only, so Measure and Emit can read them without
    // asking.
    _spriteSlots.assign(_markup.sprites.size(), std::nullopt);
    if (sprites)
        for (size_t i = 0; i < _markup.sprites.size(); ++i) _spriteSlots[i] = sprites(_markup.sprites[i]);

    _symbols.clear();
    int words = 0;
    bool inWord = false;
    for (const MarkupSymbol& source : _markup.symbols) {
        Symbol& symbol = _symbols.emplace_back();
        // Points into _markup.symbols, so _markup must stay untouched until the symbols are next
        // rebuilt.
        symbol.source = &source;
        FontFace& face = fonts.Face(source.bold);
        if (source.sprite >= 0) {
            if (_spriteSlots[source.sprite]) {
                symbol.sprite = source.sprite;
            } else {
                // An unknown picture shows as the stand-in glyph, so the gap is seen and the line holds.
                symbol.glyph = &face.Glyph(Utf8::Replacement);
            }
        } else if (source.code == U'\n') {
            symbol.lineFeed = true;
        } else if (source.code == U'\t') {
            symbol.glyph = &face.Glyph(U' ');
        } else if (source.code != ZeroWidthSpace) {
            symbol.glyph = &face.Glyph(source.code);
        }
        // A zero-width space has no glyph and no advance, but it counts as a space: it ends a word
        // and lets the line break there.
        symbol.space = source.sprite < 0 && IsSpace(source.code);
        if (symbol.space) {
            inWord = false;
        } else {
            // A word starts at the first symbol after a space. "Hi you" has two words, with H and
            // i in word 0 and the rest in word 1; a picture counts like a letter.
            if (!inWord) ++words;
            inWord = true;
            symbol.word = words - 1;
        }
    }
    _result.characters = int(_symbols.size());
    _result.words = words;
    // Emit returns early for a text without lines, so the atlas size is noted here for RefreshUVs
    // to compare with.
    _result.atlasWidth = fonts.Atlas().Width();
    _result.atlasHeight = fonts.Atlas().Height();

    float size = settings.fontSize;
    if (settings.autoSize) {
        float low = std::min(settings.minSize, settings.maxSize),
              high = std::max(settings.minSize, settings.maxSize);
        // The largest size is tried first, so a text with room to spare needs no search.
        Measure(high, settings, fonts);
        BreakLines(settings);
        if (Fits(settings)) {
            size = high;
        } else {
            // Bisection in which high is a size that did not fit, and low is one that did or the
            // minimum, which is used even when it does not fit. Between 10 and 40 the first trial
            // is 25; if it fits, the next is 32.5. The search ends once the range is within 0.5%
            // of high, or after 14 steps.
            for (int step = 0; step < 14 && high - low > high * 0.005f; ++step) {
                const float middle = (low + high) * 0.5f;
                Measure(middle, settings, fonts);
                BreakLines(settings);
                (Fits(settings) ? low : high) = middle;
            }
            size = low;
            // The last trial may have been a size that did not fit, so the symbols and lines are
            // made again for the chosen one.
            Measure(size, settings, fonts);
            BreakLines(settings);
        }
    } else {
        Measure(size, settings, fonts);
        BreakLines(settings);
    }
    _result.fontSize = size;
    Emit(settings, fonts);
    return _result;
}

void TextLayout::Measure(float baseSize, const TextLayoutSettings& settings, FontFamily& fonts) {
    // The glyph box includes the margin of the distance field. This is that margin in ems, taken
    // off below to find where the ink ends.
    const float padding = float(FontFamily::FieldSpread) / FontFamily::FieldPixelsPerEm;
    for (size_t i = 0; i < _symbols.size(); ++i) {
        Symbol& symbol = _symbols[i];
        const MarkupSymbol& source = *symbol.source;
        FontFace& face = fonts.Face(source.bold);
        // A size given in units ignores baseSize, so automatic sizing does not shrink it.
        const float s = source.sizeUnits > 0 ? source.sizeUnits : source.sizeScale * baseSize;
        symbol.size = s;
        symbol.ascent = face.Ascender() * s;
        symbol.descent = face.Descender() * s;
        // The line height scale acts only on the distance between lines; ascent and descent, and
        // so the height of a single line, stay as they are.
        symbol.height = face.LineHeight() * s * settings.lineHeightScale;
        // Symbols are measured again for every size tried, so values of the previous size must not
        // linger.
        symbol.kerning = 0;
        symbol.advance = symbol.inkRight = 0;
        if (symbol.sprite >= 0) {
            // A picture is as tall as the line's ascent plus descent: with 30 and 10 and an aspect
            // of 2 it is 40 tall and 80 wide.
            symbol.advance = symbol.inkRight =
                (symbol.ascent + symbol.descent) * _spriteSlots[symbol.sprite]->aspect;
        } else if (symbol.glyph) {
            symbol.advance = symbol.glyph->advance * s * (source.code == U'\t' ? TabSpaces : 1);
            if (symbol.glyph->region.width > 0)
                symbol.inkRight = (symbol.glyph->left + symbol.glyph->width - padding) * s;
            if (i > 0 && !symbol.space) {
                const Symbol& before = _symbols[i - 1];
                // Kerning applies only between neighbours of the same face and size, as a pair
                // from two faces or sizes has no common value.
                if (before.glyph && !before.space && before.source->bold == source.bold && before.size == s)
                    symbol.kerning = face.Kerning(*before.glyph, *symbol.glyph) * s;
            }
        }
    }
}

void TextLayout::BreakLines(const TextLayoutSettings& settings) {
    _lines.clear();
    const int count = int(_symbols.size());
    const float limit = settings.box.width + Slack * std::max(1.0f, settings.box.width);
    auto finish = [&](int begin, int end) {
        Line line{begin, end};
        float pen = 0;
        for (int i = begin; i < end; ++i) {
            const Symbol& symbol = _symbols[i];
            // The first symbol of a line has no neighbour to its left, so its kerning is dropped,
            // here as in the loop below and in Emit.
            if (i > begin) pen += symbol.kerning;
            // Spaces move the pen but do not widen the line, so trailing ones do not shift centred
            // or right-aligned text.
            if (!symbol.space)
                line.width = std::max(line.width, pen + std::max(symbol.advance, symbol.inkRight));
            line.ascent = std::max(line.ascent, symbol.ascent);
            line.descent = std::max(line.descent, symbol.descent);
            line.height = std::max(line.height, symbol.height);
            pen += symbol.advance;
        }
        _lines.push_back(line);
    };
    int begin = 0, lastBreak = -1;
    float pen = 0;
    int i = 0;
    while (i < count) {
        const Symbol& symbol = _symbols[i];
        if (symbol.lineFeed) {
            // The line feed belongs to the line it ends, which gives an empty line its height.
            finish(begin, i + 1);
            begin = i + 1, lastBreak = -1, pen = 0;
            ++i;
            continue;
        }
        const float x = i > begin ? pen + symbol.kerning : pen;
        // A space never starts a new line; it may hang over the edge. Requiring i > begin leaves
        // at least one symbol on each line, so a box narrower than a letter cannot make the loop
        // run forever.
        if (settings.wrap && !symbol.space && i > begin &&
            x + std::max(symbol.advance, symbol.inkRight) > limit) {
            // Break at the last space; a word longer than the whole line breaks between its letters.
            const int end = lastBreak >= begin ? lastBreak + 1 : i;
            finish(begin, end);
            // Goes back to the start of the broken word. If the w of "one two" is too far right,
            // the space at 3 is the last break, the line takes symbols 0 to 3, and reading resumes
            // at the t, index 4.
            begin = i = end, lastBreak = -1, pen = 0;
            continue;
        }
        if (symbol.space) lastBreak = i;
        pen = x + symbol.advance;
        ++i;
    }
    // Nothing is left after a final line feed, so "a" with a line feed is one line, not two.
    if (begin < count) finish(begin, count);
    // drop is the distance from the first baseline down to this one, using the taller of two
    // neighbouring lines: heights 20, 30, 20 give drops 0, 30, 60.
    for (size_t k = 1; k < _lines.size(); ++k)
        _lines[k].drop = _lines[k - 1].drop + std::max(_lines[k - 1].height, _lines[k].height);
}

// With ascent 16, descent 4 and line height 24, three lines take 16 + 48 + 4 = 68.
float TextLayout::LinesHeight(int first, int last) const {
    if (last <= first) return 0;
    return _lines[first].ascent + (_lines[last - 1].drop - _lines[first].drop) + _lines[last - 1].descent;
}

bool TextLayout::Fits(const TextLayoutSettings& settings) const {
    const Rect& box = settings.box;
    // Widths are checked even when wrapping, as a single symbol can be wider than the box.
    for (const Line& line : _lines)
        if (line.width > box.width + Slack * std::max(1.0f, box.width)) return false;
    return LinesHeight(0, int(_lines.size())) <= box.height + Slack * std::max(1.0f, box.height);
}

void TextLayout::Emit(const TextLayoutSettings& settings, FontFamily& fonts) {
    const Rect& box = settings.box;
    const int lines = int(_lines.size());
    const float heightLimit = box.height + Slack * std::max(1.0f, box.height);
    _result.lines = lines;
    _pageStarts.clear();
    int shownEnd = lines;
    if (lines > 0) {
        _pageStarts.push_back(0);
        if (settings.flow == TextFlow::Pages) {
            // A page starts at the first line that no longer fits below the page's first line.
            // With the 68 units above and a box of 50, two lines take 44 and the third opens page
            // 2. A line taller than the box still gets a page.
            for (int k = 1; k < lines; ++k)
                if (LinesHeight(_pageStarts.back(), k + 1) > heightLimit) _pageStarts.push_back(k);
        } else if (settings.flow == TextFlow::Clip) {
            // The first line is shown even when it is taller than the box.
            shownEnd = 1;
            while (shownEnd < lines && LinesHeight(0, shownEnd + 1) <= heightLimit) ++shownEnd;
        }
    }
    _result.pages = int(_pageStarts.size());
    float widest = 0;
    for (const Line& line : _lines) widest = std::max(widest, line.width);
    // Size and overflow describe the whole text, including clipped lines and those on other pages.
    _result.textSize = {widest, LinesHeight(0, lines)};
    _result.overflows =
        widest > box.width + Slack * std::max(1.0f, box.width) || _result.textSize.y > heightLimit;
    if (_pageStarts.empty()) {
        _result.page = 0;
        return;
    }
    // Pages count from 1; a number out of range shows the nearest page. The return above ensures
    // that there is at least one.
    const int page = std::clamp(settings.shownPage, 1, _result.pages);
    _result.page = page;
    const int first = _pageStarts[page - 1];
    const int last = page < _result.pages ? _pageStarts[page] : shownEnd;

    const float pageHeight = LinesHeight(first, last);
    float top = box.y + box.height;
    // A box from 0 to 100 with 68 units of lines puts the top at 84, leaving 16 above and 16
    // below.
    if (settings.verticalAlign == TextVerticalAlign::Middle) top = box.y + (box.height + pageHeight) * 0.5f;
    if (settings.verticalAlign == TextVerticalAlign::Bottom) top = box.y + pageHeight;

    const GlyphAtlas& atlas = fonts.Atlas();
    // Read after Build has requested its glyphs, since a new glyph may have grown the atlas.
    const float atlasWidth = float(atlas.Width()), atlasHeight = float(atlas.Height());
    _result.atlasWidth = atlas.Width();
    _result.atlasHeight = atlas.Height();
    const Color base = settings.color;
    for (int k = first; k < last; ++k) {
        const Line& line = _lines[k];
        // Measured from the first line of the page, so that later pages also begin at the top.
        const float baseline = top - _lines[first].ascent - (line.drop - _lines[first].drop);
        float pen = box.x;
        if (settings.align == TextAlign::Center) pen = box.x + (box.width - line.width) * 0.5f;
        if (settings.align == TextAlign::Right) pen = box.x + box.width - line.width;
        for (int i = line.begin; i < line.end; ++i) {
            const Symbol& symbol = _symbols[i];
            if (i > line.begin) pen += symbol.kerning;
            // A negative limit means no limit. The character index runs over the whole text,
            // counting spaces, line feeds and earlier pages.
            const bool visible = (settings.visibleCharacterLimit < 0 || i < settings.visibleCharacterLimit) &&
                                 (settings.visibleWordLimit < 0 || symbol.word < settings.visibleWordLimit);
            if (visible && symbol.sprite >= 0) {
                const InlineSprite& sprite = *_spriteSlots[symbol.sprite];
                TextQuad& quad = _result.quads.emplace_back();
                quad.position = {pen, baseline - symbol.descent};
                quad.size = {symbol.advance, symbol.ascent + symbol.descent};
                quad.uvMin = sprite.uvMin;
                quad.uvMax = sprite.uvMax;
                // A picture keeps its own colours: neither a color tag nor the label's colour
                // tints it, and only the alpha carries over.
                quad.color = {1, 1, 1, base.a};
                quad.kind = TextQuadKind::Sprite;
                quad.texture = sprite.texture;
            } else if (visible && symbol.glyph && symbol.glyph->region.width > 0) {
                const GlyphInfo& glyph = *symbol.glyph;
                const float s = symbol.size;
                TextQuad& quad = _result.quads.emplace_back();
                quad.position = {pen + glyph.left * s, baseline + (glyph.top - glyph.height) * s};
                quad.size = {glyph.width * s, glyph.height * s};
                // Region rows count downwards while quads go upwards, so the lower corner takes
                // the region's far edge in y.
                quad.uvMin = {glyph.region.x / atlasWidth,
                              (glyph.region.y + glyph.region.height) / atlasHeight};
                quad.uvMax = {(glyph.region.x + glyph.region.width) / atlasWidth,
                              glyph.region.y / atlasHeight};
                const MarkupSymbol& source = *symbol.source;
                // The tag's alpha is multiplied by the label's: 0.5 and 0.5 give 0.25.
                quad.color = source.colored ? Color(source.color.r, source.color.g, source.color.b,
                                                    source.color.a * base.a)
                                            : base;
                quad.kind = TextQuadKind::Glyph;
            }
            // Hidden symbols advance the pen too, so letters do not move while a text is being
            // revealed.
            pen += symbol.advance;
        }
    }
}

void TextLayout::RefreshUVs(TextLayoutResult& result, const GlyphAtlas& atlas) {
    if (result.atlasWidth == atlas.Width() && result.atlasHeight == atlas.Height()) return;
    if (result.atlasWidth > 0 && result.atlasHeight > 0) {
        // A UV is a pixel position divided by the atlas size, so old size over new size corrects
        // it: pixel 256 is 0.5 in a width of 512 and 0.25 in 1024.
        const Vec2 scale{float(result.atlasWidth) / atlas.Width(),
                         float(result.atlasHeight) / atlas.Height()};
        for (TextQuad& quad : result.quads) {
            // Pictures have textures of their own, which the atlas size does not touch.
            if (quad.kind != TextQuadKind::Glyph) continue;
            quad.uvMin *= scale;
            quad.uvMax *= scale;
        }
    }
    // Stored so that the next call does not scale the same quads a second time.
    result.atlasWidth = atlas.Width();
    result.atlasHeight = atlas.Height();
}
