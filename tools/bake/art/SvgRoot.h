#pragma once
// What the bake needs from an SVG before it is drawn: the document size and our own data-* attributes
// on the root element. Only the root start tag is read; the drawing itself is left to the rasteriser.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct SvgRoot {
    /// Document size in SVG user units, from width/height, else from the viewBox.
    double width = 0, height = 0;
    /// data-pivot="x y": fractions of the size from the lower left, y up.
    std::optional<std::array<double, 2>> pivot;
    /// data-slice="left bottom right top" in SVG user units.
    std::optional<std::array<double, 4>> slice;

    /// Throws SvgError with a reason fit for the build log.
    static SvgRoot Parse(std::string_view text);
    static SvgRoot Load(const std::string& path);
};

struct SvgError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
