/*
 * Reads a drawing's size, pivot and slice from the attributes of its <svg> tag, without an XML
 * parser. Load reads the file and hands the text to Parse, which finds the tag with FindRootTag,
 * collects its attributes with ReadAttributes and converts the ones it needs. Nothing after the
 * opening tag is looked at, so errors further down go unnoticed here. Problems are thrown as
 * SvgError with no path in the message, so a caller who wants one must add it.
 */
#include "SvgRoot.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Skips the prologue (declaration, comments, doctype, processing instructions) and returns the
// position just after "<svg".
size_t FindRootTag(std::string_view text) {
    size_t at = 0;
    while (true) {
        at = text.find('<', at);
        if (at == std::string_view::npos) throw SvgError("no <svg> root element");
        std::string_view rest = text.substr(at);
        // Comments are tested before other \"<!\" forms because they may contain '>', which would
        // end a declaration too early.
        if (rest.starts_with("<!--")) {
            size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) throw SvgError("unterminated comment");
            at = end + 3;
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            size_t end = text.find('>', at);
            if (end == std::string_view::npos) throw SvgError("unterminated declaration");
            at = end + 1;
        } else if (rest.starts_with("<svg") && rest.size() > 4 &&
                   (std::isspace(static_cast<unsigned char>(rest[4])) || rest[4] == '>' || rest[4] == '/')) {
            return at + 4;
        } else {
            throw SvgError("the root element is not <svg>");
        }
    }
}

// `at` must be just past the tag name. Values are stored as written, with entities left undecoded,
// and a repeated attribute keeps its last value.
std::map<std::string, std::string> ReadAttributes(std::string_view text, size_t at) {
    std::map<std::string, std::string> attributes;
    auto skipSpace = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    while (true) {
        skipSpace();
        if (at >= text.size()) throw SvgError("unterminated <svg> tag");
        // A '/' here can only be the end of a self-closing tag, because slashes inside values are
        // passed over with the quoted text.
        if (text[at] == '>' || text[at] == '/') return attributes;
        size_t nameStart = at;
        while (at < text.size() && text[at] != '=' && text[at] != '>' &&
               !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        std::string name(text.substr(nameStart, at - nameStart));
        skipSpace();
        if (at >= text.size() || text[at] != '=') throw SvgError("attribute '" + name + "' has no value");
        ++at;
        skipSpace();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            throw SvgError("attribute '" + name + "' is not quoted");
        char quote = text[at++];
        // Searching for the same quote that opened the value lets the other kind appear inside it.
        size_t end = text.find(quote, at);
        if (end == std::string_view::npos) throw SvgError("attribute '" + name + "' is not closed");
        attributes[name] = std::string(text.substr(at, end - at));
        at = end + 1;
    }
}

// Numbers separated by spaces and/or commas, as SVG writes lists.
std::vector<double> ReadNumbers(const std::string& name, const std::string& value) {
    std::vector<double> numbers;
    const char* p = value.c_str();
    while (true) {
        while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
        if (!*p) return numbers;
        char* end = nullptr;
        double number = std::strtod(p, &end);
        // strtod leaves `end` where it started when it finds no number; without this test the loop
        // would never advance.
        if (end == p) throw SvgError(name + "=\"" + value + "\" is not a list of numbers");
        numbers.push_back(number);
        p = end;
    }
}

// A length in user units; "px" is the same thing. Physical units and percentages would make the
// sprite's size depend on an assumed screen, so they are refused.
double ReadLength(const std::string& name, const std::string& value) {
    std::string number = value;
    // \"64px\" becomes \"64\", while \"64mm\" and \"50%\" keep their suffix and fail the test for
    // leftover text below.
    if (number.ends_with("px")) number.resize(number.size() - 2);
    char* end = nullptr;
    double length = std::strtod(number.c_str(), &end);
    while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (end == number.c_str() || (end && *end))
        throw SvgError(name + "=\"" + value + "\" must be a plain number of user units");
    return length;
}

template <size_t N>
std::array<double, N> ReadFixed(const std::string& name, const std::string& value) {
    std::vector<double> numbers = ReadNumbers(name, value);
    if (numbers.size() != N)
        throw SvgError(name + "=\"" + value + "\" needs " + std::to_string(N) + " numbers");
    std::array<double, N> fixed;
    for (size_t i = 0; i < N; ++i) fixed[i] = numbers[i];
    return fixed;
}

}  // namespace

SvgRoot SvgRoot::Parse(std::string_view text) {
    auto attributes = ReadAttributes(text, FindRootTag(text));
    auto find = [&](const char* name) -> const std::string* {
        auto it = attributes.find(name);
        return it == attributes.end() ? nullptr : &it->second;
    };

    SvgRoot root;
    std::optional<std::array<double, 4>> viewBox;
    // Width and height fall back to the viewBox separately. With viewBox \"0 0 64 32\" alone the
    // drawing is 64 by 32; adding width=\"100\" makes it 100 by 32.
    if (auto* value = find("viewBox")) viewBox = ReadFixed<4>("viewBox", *value);
    if (auto* value = find("width"))
        root.width = ReadLength("width", *value);
    else if (viewBox)
        root.width = (*viewBox)[2];
    if (auto* value = find("height"))
        root.height = ReadLength("height", *value);
    else if (viewBox)
        root.height = (*viewBox)[3];
    // The negated form also refuses NaN, which strtod accepts as a number. It comes before the
    // slice check, which compares against these sizes.
    if (!(root.width > 0 && root.height > 0))
        throw SvgError("the root needs a positive width and height (or a viewBox)");

    if (auto* value = find("data-pivot")) root.pivot = ReadFixed<2>("data-pivot", *value);
    if (auto* value = find("data-slice")) {
        root.slice = ReadFixed<4>("data-slice", *value);
        for (double side : *root.slice)
            if (side < 0) throw SvgError("data-slice borders cannot be negative");
        // Opposite borders may meet but not overlap: on a width of 64, left 32 and right 32 pass,
        // 40 and 30 do not.
        if ((*root.slice)[0] + (*root.slice)[2] > root.width ||
            (*root.slice)[1] + (*root.slice)[3] > root.height)
            throw SvgError("data-slice borders are wider than the drawing");
    }
    return root;
}

SvgRoot SvgRoot::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SvgError("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    // Parse only views the text. The temporary string lives until the call returns, and
    // ReadAttributes copies the names and values it keeps.
    return Parse(text.str());
}
