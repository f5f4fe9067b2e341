/*
 * Keeps a label's layout and rebuilds it only when something it was built from has changed. Layout
 * compares the text, the sprite source and the settings with the copies that Rebuild stored; when
 * they match, it only brings the glyph UVs up to date.
 */
#include "platform/TextLabel.h"

#include "platform/Log.h"
#include "platform/text/FontFamily.h"

TextLayoutSettings TextLabel::CurrentSettings() const {
    TextLayoutSettings s;
    s.box = Box();
    s.fontSize = fontSize;
    s.autoSize = autoSize;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.wrap = wrap;
    s.align = align;
    s.verticalAlign = verticalAlign;
    s.lineHeightScale = lineHeightScale;
    s.flow = flow;
    s.visibleCharacterLimit = visibleCharacters;
    s.visibleWordLimit = visibleWords;
    s.shownPage = page;
    // Alpha is fixed at 1 here, so fading a label through color.a does not cause a new layout.
    s.color = {color.r, color.g, color.b, 1};
    return s;
}

// A setting missing from this comparison could change without the label being laid out again.
bool TextLabel::Same(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.box.x == b.box.x && a.box.y == b.box.y && a.box.width == b.box.width &&
           a.box.height == b.box.height && a.fontSize == b.fontSize && a.autoSize == b.autoSize &&
           a.minSize == b.minSize && a.maxSize == b.maxSize && a.wrap == b.wrap && a.align == b.align &&
           a.verticalAlign == b.verticalAlign && a.lineHeightScale == b.lineHeightScale && a.flow == b.flow &&
           a.visibleCharacterLimit == b.visibleCharacterLimit && a.visibleWordLimit == b.visibleWordLimit &&
           a.shownPage == b.shownPage && a.color == b.color;
}

void TextLabel::Rebuild() const {
    // The inputs are stored before the font is looked up, so a label without a font does not
    // rebuild on every call, only when an input changes.
    _builtText = text;
    _builtSpriteSource = SpriteSource();
    _builtSettings = CurrentSettings();
    _built = true;
    FontFamily* fonts = FontFamily::Default();
    if (!fonts) {
        static bool told = false;
        if (!told) Log::Error("No font to draw text with: the Quicksand font is not installed");
        told = true;
        return;
    }
    _layout.Build(_builtText, _builtSettings, *fonts, Sprites());
}

const TextLayoutResult& TextLabel::Layout() const {
    if (!_built || text != _builtText || SpriteSource() != _builtSpriteSource ||
        !Same(CurrentSettings(), _builtSettings)) {
        Rebuild();
    } else if (FontFamily* fonts = FontFamily::Default()) {
        // Another label may have grown the atlas since; the glyphs have not moved, only the UVs.
        _layout.RefreshUVs(fonts->Atlas());
    }
    return _layout.Result();
}
