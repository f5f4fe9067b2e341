#pragma once
// One rasterised sprite as the pack step sees it: written beside the sprite's PNG by the draw step,
// with everything already resolved from the SVG and atlas.yaml.
#include <array>
#include <stdexcept>
#include <string>

#include "AtlasSettings.h"
#include "SvgRoot.h"

struct SpriteRecord {
    std::string name;   // path below the atlas folder, without .svg
    std::string image;  // the PNG's file name, beside the record
    int pixelWidth = 0, pixelHeight = 0;
    std::array<double, 2> size{0, 0};          // size units (world units, or canvas units for UI)
    std::array<double, 2> pivot{0.5, 0.5};     // fractions of size from the lower left
    std::array<double, 4> border{0, 0, 0, 0};  // left, bottom, right, top, in size units

    /// Applies, from weakest to strongest: the atlas default pivot, the SVG's data-* attributes, the
    /// sprite's entry in atlas.yaml.
    static SpriteRecord Resolve(const std::string& name, const SvgRoot& svg, const AtlasSettings& settings);

    static SpriteRecord Load(const std::string& path);
    void Save(const std::string& path) const;

    /// Names go into the index unquoted and become look-up keys in game code, so they are kept plain.
    static bool IsPlainName(const std::string& name);
};

struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
