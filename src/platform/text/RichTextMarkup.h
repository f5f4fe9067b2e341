#pragma once
// Reads the label markup into a flat list of styled symbols:
//   <color=#ff3d6e> ... </color>   also #rrggbbaa, optionally quoted
//   <b> ... </b>                    the bold face
//   <size=120%> ... </size>         a share of the label's font size; <size=1.5em> the same as 150%,
//                                   a plain number (<size=40>) is in the label's own units
//   <sprite name="flower">          an inline picture looked up by name
// Tags nest. A tag that cannot be read, or a closing tag with nothing open, is not markup: it shows as
// the text it is, so a typo in content is visible on screen instead of swallowing the line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

struct MarkupSymbol {
    char32_t code = 0;
    /// An index into MarkupText::sprites, or -1 for a character.
    int sprite = -1;
    bool bold = false;
    bool colored = false;
    Color color{1};
    /// The symbol's size: `sizeScale` times the font size, or `sizeUnits` when that is above 0.
    float sizeScale = 1;
    float sizeUnits = 0;
};

struct MarkupText {
    std::vector<MarkupSymbol> symbols;
    std::vector<std::string> sprites;
    /// Tag-shaped text that is not markup ("<colr=#fff>"), shown as written; the content check
    /// reports it.
    int rejectedTags = 0;
    std::string firstRejectedTag;

    void Clear() {
        symbols.clear();
        sprites.clear();
        rejectedTags = 0;
        firstRejectedTag.clear();
    }
};

/// Reuses `out`'s storage, so rebuilding a label's text does not allocate once it has grown.
void ParseMarkup(std::string_view text, MarkupText& out);
