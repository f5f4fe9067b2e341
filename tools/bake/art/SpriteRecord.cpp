/*
 * Merges what an SVG says about itself with the atlas settings into one SpriteRecord, and stores
 * such records as small YAML files. Resolve checks the name, scales sizes from SVG user units to
 * size units and then to pixels, and settles pivot and borders. Save and Load are a pair: a key
 * changed in one must change in the other. Resolve leaves `image` empty, so its caller has to fill
 * that in before saving.
 */
#include "SpriteRecord.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <fstream>

namespace {
// Scaling by the atlas's unit leaves float dust (44 * 0.1 is 4.4000000000000004); the index is read
// by people too.
double Tidy(double value) { return std::round(value * 1e6) / 1e6; }
}  // namespace

bool SpriteRecord::IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.front() == '.') return false;
    // Refusing \"..\" anywhere keeps a name from climbing out of its folder, at the price of names
    // like a..b. A single dot inside, as in ui/button-1.2, is fine.
    if (name.find("//") != std::string::npos || name.find("..") != std::string::npos) return false;
    // Spelled-out ranges keep the test to ASCII and independent of the locale, unlike isalnum.
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '/' || c == '.';
        if (!plain) return false;
    }
    return true;
}

SpriteRecord SpriteRecord::Resolve(const std::string& name, const SvgRoot& svg,
                                   const AtlasSettings& settings) {
    if (!IsPlainName(name))
        throw RecordError("'" + name + "' is not a plain sprite name (letters, digits, _ - . and / only)");
    SpriteRecord record;
    record.name = name;
    record.size = {Tidy(svg.width * settings.unit), Tidy(svg.height * settings.unit)};
    // Rounding may stretch a sprite by under half a pixel; its size in units stays exact.
    record.pixelWidth = std::max(1, static_cast<int>(std::lround(record.size[0] * settings.pixelsPerUnit)));
    // With 44 user units, a unit of 0.1 and 9 pixels per unit, the size is 4.4 and 39.6 pixels
    // round to 40. The lower limit of 1 keeps a very thin sprite from having no pixels.
    record.pixelHeight = std::max(1, static_cast<int>(std::lround(record.size[1] * settings.pixelsPerUnit)));

    record.pivot = settings.pivot;
    std::optional<std::array<double, 4>> slice = svg.slice;
    // Later assignments win, so the order of these steps is the order of precedence. Pivot and
    // slice are overridden separately: an entry that sets just one leaves the other as the SVG had
    // it.
    if (svg.pivot) record.pivot = *svg.pivot;
    if (auto it = settings.sprites.find(name); it != settings.sprites.end()) {
        if (it->second.pivot) record.pivot = *it->second.pivot;
        if (it->second.slice) slice = *it->second.slice;
    }
    if (slice) {
        for (int i = 0; i < 4; ++i) record.border[i] = Tidy((*slice)[i] * settings.unit);
        // A slice from the settings has not been checked against the drawing before this point.
        // The comparison uses the unscaled numbers because svg.width and svg.height are in user
        // units as well; 0 and 2 are left and right, 1 and 3 bottom and top.
        if ((*slice)[0] < 0 || (*slice)[1] < 0 || (*slice)[2] < 0 || (*slice)[3] < 0 ||
            (*slice)[0] + (*slice)[2] > svg.width || (*slice)[1] + (*slice)[3] > svg.height)
            throw RecordError("the slice borders of '" + name + "' do not fit inside it");
    }
    return record;
}

// A missing key or a value of the wrong kind throws inside the try and comes out as a RecordError
// with the path.
SpriteRecord SpriteRecord::Load(const std::string& path) {
    try {
        YAML::Node node = YAML::LoadFile(path);
        SpriteRecord record;
        record.name = node["name"].as<std::string>();
        record.image = node["image"].as<std::string>();
        record.pixelWidth = node["pixels"][0].as<int>();
        record.pixelHeight = node["pixels"][1].as<int>();
        for (int i = 0; i < 2; ++i) record.size[i] = node["size"][i].as<double>();
        for (int i = 0; i < 2; ++i) record.pivot[i] = node["pivot"][i].as<double>();
        for (int i = 0; i < 4; ++i) record.border[i] = node["border"][i].as<double>();
        return record;
    } catch (const YAML::Exception& e) {
        throw RecordError(path + ": " + e.what());
    }
}

void SpriteRecord::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::trunc);
    // The strings are quoted but not escaped, so they must hold no quote or backslash; Resolve
    // ensures that for the name. Doubles print in the shortest form that reads back to the same
    // value.
    file << fmt::format("name: \"{}\"\nimage: \"{}\"\npixels: [{}, {}]\nsize: [{}, {}]\npivot: [{}, {}]\n",
                        name, image, pixelWidth, pixelHeight, size[0], size[1], pivot[0], pivot[1]);
    file << fmt::format("border: [{}, {}, {}, {}]\n", border[0], border[1], border[2], border[3]);
    if (!file) throw RecordError(path + ": cannot be written");
}
