/*
 * Turns label text into a flat run of symbols in one pass, copying the styles in force into each
 * symbol, so that later steps need no knowledge of tags. ParseMarkup clears the output and runs a
 * Parser over the text: Run finds tag-shaped stretches, Tag pushes or pops a style or adds a
 * picture, and Emit appends a symbol styled by the tops of the stacks. The value readers return
 * nullopt for what they cannot read, and Tag then refuses the whole tag.
 */
#include "platform/text/RichTextMarkup.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/text/Utf8.h"

namespace {
// Percent and em values set the scale and leave units at 0; a plain number sets units, which then
// win over the scale.
struct SizeEntry {
    float scale = 1, units = 0;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Quotes come off only as a matching pair; the length check keeps a lone quote from counting as
// both ends. An unmatched quote stays in, and the callers then refuse the value.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 3 && value.size() != 6 && value.size() != 8) return std::nullopt;
    for (char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Each short digit is doubled: #f3a becomes #ff33aa.
    if (value.size() == 3) {
        const std::string doubled{'#', value[0], value[0], value[1], value[1], value[2], value[2]};
        return Colors::Hex(doubled);
    }
    return Colors::Hex(std::string("#") + std::string(value));
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is no number. The negated comparison also turns
    // away NaN, which from_chars can read, and the upper bound turns away infinity.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1e6f)
        return std::nullopt;
    return value;
}

std::optional<SizeEntry> ParseSize(std::string_view value) {
    value = Unquote(value);
    if (value.ends_with('%')) {
        auto number = ParseNumber(value.substr(0, value.size() - 1));
        if (!number) return std::nullopt;
        return SizeEntry{*number / 100.0f, 0};
    }
    if (value.ends_with("em")) {
        auto number = ParseNumber(value.substr(0, value.size() - 2));
        if (!number) return std::nullopt;
        return SizeEntry{*number, 0};
    }
    auto number = ParseNumber(value);
    // Zero units would mean that the scale applies, so a plain 0 is refused instead of being read
    // as normal size.
    if (!number || *number <= 0) return std::nullopt;
    return SizeEntry{1, *number};
}

// `name="flower"`, `name=flower` or `="flower"` after the word sprite.
std::optional<std::string_view> ParseSpriteName(std::string_view rest) {
    rest = Trim(rest);
    if (rest.starts_with('=')) {
        rest.remove_prefix(1);
    } else {
        if (rest.size() < 4 || !EqualsIgnoringCase(rest.substr(0, 4), "name")) return std::nullopt;
        rest = Trim(rest.substr(4));
        if (!rest.starts_with('=')) return std::nullopt;
        rest.remove_prefix(1);
    }
    const std::string_view name = Unquote(rest);
    // A quote or space still left here means an unmatched quote or more words after the name.
    if (name.empty() || name.find_first_of("\"' ") != std::string_view::npos) return std::nullopt;
    return name;
}

// The tags open at the current symbol. Kept between parses, so that a label laid out again (a counter
// that changes) does not allocate once they have grown.
struct OpenTags {
    std::vector<bool> bold;
    std::vector<Color> colors;
    std::vector<SizeEntry> sizes;
};

class Parser {
public:
    // The stacks outlive the parser and may still hold tags that the previous text left open, so
    // they are emptied first.
    Parser(MarkupText& out, OpenTags& open)
        : _out(out), _bold(open.bold), _colors(open.colors), _sizes(open.sizes) {
        _bold.clear();
        _colors.clear();
        _sizes.clear();
    }

    void Run(std::string_view text) {
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '<') {
                const size_t close = text.find('>', at + 1);
                // A tag must close before the next opening bracket, so the bracket in "1 < 2"
                // stays a plain character even when a real tag follows later.
                const size_t nextOpen = text.find('<', at + 1);
                if (close != std::string_view::npos &&
                    (nextOpen == std::string_view::npos || nextOpen > close)) {
                    if (Tag(text.substr(at + 1, close - at - 1))) {
                        at = close + 1;
                        continue;
                    }
                    if (_out.rejectedTags++ == 0) _out.firstRejectedTag = text.substr(at, close - at + 1);
                }
                // Only the bracket is emitted; the loop then reads the rest of a refused tag as
                // ordinary characters.
                Emit(U'<', -1);
                ++at;
                continue;
            }
            Emit(Utf8::Next(text, at), -1);
        }
    }

private:
    bool Tag(std::string_view tag) {
        if (tag.empty()) return false;
        if (tag.front() == '/') {
            const std::string_view name = Trim(tag.substr(1));
            // Each kind of tag has its own stack, so tags may close out of order: when b closes
            // before a color opened inside it, the text after it is still coloured but no longer
            // bold.
            if (EqualsIgnoringCase(name, "b")) return Pop(_bold);
            if (EqualsIgnoringCase(name, "color")) return Pop(_colors);
            if (EqualsIgnoringCase(name, "size")) return Pop(_sizes);
            return false;
        }
        // npos is the largest size_t, so min picks whichever separator exists. The separator stays
        // at the front of rest, which is why "color =#fff" is refused: its rest begins with the
        // space.
        const size_t split = std::min(tag.find('='), tag.find(' '));
        const std::string_view name = tag.substr(0, split);
        const std::string_view rest =
            split == std::string_view::npos ? std::string_view{} : tag.substr(split);
        if (EqualsIgnoringCase(name, "b")) {
            if (!Trim(rest).empty()) return false;
            _bold.push_back(true);
            return true;
        }
        if (EqualsIgnoringCase(name, "color") && rest.starts_with('=')) {
            auto color = ParseColor(rest.substr(1));
            if (!color) return false;
            _colors.push_back(*color);
            return true;
        }
        if (EqualsIgnoringCase(name, "size") && rest.starts_with('=')) {
            auto size = ParseSize(rest.substr(1));
            if (!size) return false;
            _sizes.push_back(*size);
            return true;
        }
        if (EqualsIgnoringCase(name, "sprite")) {
            auto spriteName = ParseSpriteName(rest);
            if (!spriteName) return false;
            int index = -1;
            // A picture used three times gives one name and three symbols with the same index.
            for (size_t i = 0; i < _out.sprites.size(); ++i)
                if (_out.sprites[i] == *spriteName) index = int(i);
            if (index < 0) {
                index = int(_out.sprites.size());
                _out.sprites.emplace_back(*spriteName);
            }
            Emit(0, index);
            return true;
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    void Emit(char32_t code, int sprite) {
        // Carriage returns of text written on another system would otherwise show as stand-in glyphs.
        if (code == U'\r') return;
        MarkupSymbol& symbol = _out.symbols.emplace_back();
        symbol.code = code;
        symbol.sprite = sprite;
        symbol.bold = !_bold.empty();
        symbol.colored = !_colors.empty();
        if (symbol.colored) symbol.color = _colors.back();
        if (!_sizes.empty()) {
            symbol.sizeScale = _sizes.back().scale;
            symbol.sizeUnits = _sizes.back().units;
        }
    }

    MarkupText& _out;
    std::vector<bool>& _bold;
    std::vector<Color>& _colors;
    std::vector<SizeEntry>& _sizes;
};
}  // namespace

void ParseMarkup(std::string_view text, MarkupText& out) {
    out.Clear();
    thread_local OpenTags open;
    Parser(out, open).Run(text);
}
