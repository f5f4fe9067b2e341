#pragma once
// The optional atlas.yaml beside an atlas's SVGs. Every key has a default, so an atlas folder needs
// no settings file at all.
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SpriteOverride {
    std::optional<std::array<double, 2>> pivot;
    std::optional<std::array<double, 4>> slice;  // SVG user units, as data-slice
};

struct AtlasSettings {
    /// Pixels per size unit. The world view is about 120 units tall on a 1080-pixel screen.
    double pixelsPerUnit = 9;
    /// Size units per SVG user unit, so art can be drawn at a comfortable scale.
    double unit = 1;
    std::array<double, 2> pivot{0.5, 0.5};
    int pageSize = 2048;  // largest page side, pixels
    int padding = 2;      // empty pixels between neighbours and around the page
    int extrude = 2;      // edge pixels repeated around each sprite against filtering seams
    /// Pages with power-of-two sides, for an atlas whose page is used whole as a repeating texture.
    bool powerOfTwo = false;
    /// Folders of the atlas whose sprites each have a page to themselves: large pieces that only one
    /// level draws, so that a level holds its own and not the others'.
    std::vector<std::string> ownPages;
    std::map<std::string, SpriteOverride> sprites;

    /// An empty path or a missing file gives the defaults. Throws SettingsError.
    static AtlasSettings Load(const std::string& path);
};

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
