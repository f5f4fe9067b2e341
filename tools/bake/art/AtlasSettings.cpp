/*
 * Overlays the keys found in a YAML file on the default AtlasSettings and checks the result. Load
 * decides whether there is a file to read and puts its path in front of error messages; Read does
 * the parsing, with RefuseUnknownKeys and ReadList as its helpers. Keys are copied first and the
 * numeric ranges checked once at the end, so those checks see defaults and file values alike. YAML
 * errors are turned into SettingsError on the way out.
 */
#include "AtlasSettings.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>

namespace {

// The length is part of the type, so a pivot with three numbers is refused rather than cut short.
// An entry that is not a number makes as<double> throw a YAML exception, which Read converts.
template <size_t N>
std::array<double, N> ReadList(const YAML::Node& node, const std::string& what) {
    if (!node.IsSequence() || node.size() != N)
        throw SettingsError(what + " needs a list of " + std::to_string(N) + " numbers");
    std::array<double, N> list;
    for (size_t i = 0; i < N; ++i) list[i] = node[i].as<double>();
    return list;
}

// Without this a misspelt key would be silently ignored and its default used. `where` is appended
// to the message as it stands, so it brings its own leading space, or is empty at the top level.
void RefuseUnknownKeys(const YAML::Node& map, std::initializer_list<const char*> known,
                       const std::string& where) {
    for (const auto& entry : map) {
        std::string key = entry.first.as<std::string>();
        bool found = false;
        for (const char* name : known) found = found || key == name;
        if (!found) throw SettingsError("unknown key '" + key + "'" + where);
    }
}

AtlasSettings Read(const std::string& path) {
    AtlasSettings settings;
    try {
        YAML::Node root = YAML::LoadFile(path);
        // An empty file parses as null, not as a map, and means all defaults. Returning here skips
        // the range checks, so the defaults must themselves satisfy them.
        if (root.IsNull()) return settings;
        if (!root.IsMap()) throw SettingsError("the file must be a map of settings");
        RefuseUnknownKeys(root,
                          {"pixelsPerUnit", "unit", "pivot", "pageSize", "padding", "extrude", "powerOfTwo",
                           "ownPages", "sprites"},
                          "");
        if (root["pixelsPerUnit"]) settings.pixelsPerUnit = root["pixelsPerUnit"].as<double>();
        if (root["unit"]) settings.unit = root["unit"].as<double>();
        if (root["pivot"]) settings.pivot = ReadList<2>(root["pivot"], "pivot");
        if (root["pageSize"]) settings.pageSize = root["pageSize"].as<int>();
        if (root["padding"]) settings.padding = root["padding"].as<int>();
        if (root["extrude"]) settings.extrude = root["extrude"].as<int>();
        if (root["powerOfTwo"]) settings.powerOfTwo = root["powerOfTwo"].as<bool>();
        if (const YAML::Node folders = root["ownPages"]) {
            if (!folders.IsSequence()) throw SettingsError("ownPages needs a list of folders");
            for (const YAML::Node& folder : folders) {
                std::string name = folder.as<std::string>();
                if (name.empty()) throw SettingsError("ownPages names an empty folder");
                settings.ownPages.push_back(name);
            }
        }
        if (const YAML::Node sprites = root["sprites"]) {
            if (!sprites.IsMap()) throw SettingsError("sprites must map sprite names to settings");
            for (const auto& entry : sprites) {
                std::string name = entry.first.as<std::string>();
                const YAML::Node& node = entry.second;
                if (!node.IsMap()) throw SettingsError("sprite '" + name + "' must be a map");
                RefuseUnknownKeys(node, {"pivot", "slice"}, " in sprite '" + name + "'");
                // Creates the entry even if the map below it is empty; both optionals then stay
                // unset and the sprite overrides nothing.
                SpriteOverride& sprite = settings.sprites[name];
                if (node["pivot"]) sprite.pivot = ReadList<2>(node["pivot"], "pivot of '" + name + "'");
                if (node["slice"]) sprite.slice = ReadList<4>(node["slice"], "slice of '" + name + "'");
            }
        }
    } catch (const YAML::Exception& e) {
        // SettingsError is not a YAML::Exception, so those thrown above pass this handler
        // unchanged.
        throw SettingsError(e.what());
    }
    // Written as a negated comparison so that NaN is refused too; `<= 0` would let it through.
    if (!(settings.pixelsPerUnit > 0) || !(settings.unit > 0))
        throw SettingsError("pixelsPerUnit and unit must be above 0");
    if (settings.pageSize < 64 || settings.pageSize > 8192)
        throw SettingsError("pageSize must lie in 64..8192");
    if (settings.padding < 0 || settings.extrude < 0 || settings.padding > 64 || settings.extrude > 64)
        throw SettingsError("padding and extrude must lie in 0..64");
    return settings;
}

}  // namespace

AtlasSettings AtlasSettings::Load(const std::string& path) {
    // A path that is given but does not exist is no error.
    if (path.empty() || !std::filesystem::exists(path)) return {};
    try {
        return Read(path);
    } catch (const SettingsError& e) {
        throw SettingsError(path + ": " + e.what());
    }
}
