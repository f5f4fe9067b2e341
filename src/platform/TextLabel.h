#pragma once
// What every text on screen shares: the text with its markup, how it sits in its box, and how much of
// it shows. The world label and the canvas's text element take it in beside their component base
// (`type.Base<TextLabel>()` in their declaration) and say where the box is.
// The layout is rebuilt when the text or a setting has changed, at the latest when it is read or drawn;
// Rebuild does it at once. Scenes and tweens may set the fields directly.
#include <string>

#include "platform/Type.h"
#include "platform/text/TextLayout.h"

class TextLabel {
public:
    virtual ~TextLabel() = default;

    static void Describe(Type<TextLabel>& type) {
        type.FIELD(text)
            .FIELD(fontSize)
            .FIELD(autoSize)
            .FIELD(minSize)
            .FIELD(maxSize)
            .FIELD(wrap)
            .FIELD(align)
            .FIELD(verticalAlign)
            .FIELD(lineHeightScale)
            .FIELD(flow)
            .FIELD(visibleCharacters)
            .FIELD(visibleWords)
            .FIELD(page)
            .FIELD(color)
            .ACTION(SetText)
            .ACTION(Rebuild)
            .ACTION(Characters)
            .ACTION(Words)
            .ACTION(Lines)
            .ACTION(Pages);
    }

    void SetText(std::string value) { text = std::move(value); }
    /// Lays the text out now, whether or not anything changed.
    void Rebuild() const;
    /// The layout of the current text and settings. Quad colours leave out the label's own alpha
    /// (color.a), which drawing applies, so a fade does not rebuild the layout.
    const TextLayoutResult& Layout() const;

    // Counts of the whole text, over every page; see docs/formats/text.md for what they count.
    int Characters() const { return Layout().characters; }
    int Words() const { return Layout().words; }
    int Lines() const { return Layout().lines; }
    int Pages() const { return Layout().pages; }

    std::string text;
    float fontSize = 10;    // em height in the label's units
    bool autoSize = false;  // the largest size from minSize to maxSize that fits the box
    float minSize = 4, maxSize = 40;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineHeightScale = 1;
    TextFlow flow = TextFlow::Unbounded;
    int visibleCharacters = -1;  // negative: all
    int visibleWords = -1;       // negative: all
    int page = 1;                // 1-based, with flow Pages
    Color color = Colors::White;

protected:
    /// The box in the object's local units, y up.
    virtual Rect Box() const = 0;
    /// Pictures for <sprite name="...">; none by default.
    virtual InlineSpriteLookup Sprites() const { return {}; }
    /// Names where Sprites looks, so that changing it lays the text out again.
    virtual std::string_view SpriteSource() const { return {}; }

private:
    TextLayoutSettings CurrentSettings() const;
    static bool Same(const TextLayoutSettings& a, const TextLayoutSettings& b);

    // The layout is a cache of the fields, so reading it may rebuild it.
    mutable TextLayout _layout;
    mutable std::string _builtText, _builtSpriteSource;
    mutable TextLayoutSettings _builtSettings;
    mutable bool _built = false;
};
