/*
 * Walks a parsed scene and tries text shaped like an asset path as a data file, as a template and
 * with the any-thread loaders. What it finds is walked in turn, so whole chains of content are
 * followed. The constructor copies what it needs from the unlocked resource cache, Read works from
 * those copies, and Adopt hands the results back. No lock guards the members, so the three steps
 * must follow one another.
 */
#include "platform/scene/Prefetch.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
bool InsideContent(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    // Refuses even a harmless 'a..b'; such a file is merely not read ahead.
    return path.find("..") == std::string::npos;
}
}  // namespace

Prefetch::Prefetch()
    : _content(Resources::ContentRoot()),
      _held(Resources::HeldAssets()),
      _loaders(Resources::AnyThreadLoaders()) {
    Resources::BakedRoot();  // found here, since the loaders read it on the other thread
}

void Prefetch::Read(const DataNode& content) { Walk(content); }

void Prefetch::Walk(const DataNode& node) {
    if (node.IsScalar()) {
        Name(node.Text());
    } else if (node.IsList()) {
        for (const DataNode& item : node.Items()) Walk(item);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            // The key says what this is, so the guesses made in Name are skipped.
            if (key == "template" && value.IsScalar())
                FollowTemplate(value.Text());
            else
                Walk(value);
        }
    }
}

void Prefetch::ParseData(const std::string& file, const std::string& shown) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    try {
        DataNode data = DataNode::ParseFile(file, shown);
        // Walked before the data is moved into the store.
        Walk(data);
        PreparedFiles::Add(file, std::move(data));
    } catch (const std::exception&) {
        // Read again where it is used, and reported there.
    }
}

void Prefetch::Name(const std::string& text) {
    // Asset paths are words with slashes: "sfx/click", "levels/level01", "GameplayData", a rig's "pip".
    if (text.size() < 2 || text.size() > 200 || !std::isalpha(static_cast<unsigned char>(text.front())) ||
        !std::all_of(text.begin(), text.end(),
                     [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
                                c == '/' || c == '.';
                     }) ||
        !InsideContent(text))
        return;
    // Marked before anything is read, so two files that name each other end the recursion.
    if (!_followed.insert(text).second) return;
    ParseData(_content + "/data/" + text + ".yaml", "data/" + text + ".yaml");
    FollowTemplate(text);
    for (const auto& [kind, loader] : _loaders) {
        auto key = std::make_pair(kind, text);
        if (_held.count(key)) continue;
        try {
            if (auto asset = loader(text)) _assets.emplace_back(std::move(key), std::move(asset));
        } catch (const std::exception&) {
        }
    }
}

void Prefetch::FollowTemplate(const std::string& path) {
    // The prefix keeps this mark apart from the one Name makes for the same text; Name's filter
    // refuses ':', so the two cannot collide.
    if (!InsideContent(path) || !_followed.insert("template:" + path).second) return;
    std::string file = _content + "/templates/" + path + ".yaml";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    try {
        // Kept as the template asset itself: spawned later too (effects, pickups), not only built now.
        auto asset = std::make_unique<Template>(DataNode::ParseFile(file, "templates/" + path + ".yaml"));
        // Walked even if the cache holds the template already, since what it names may not be
        // loaded yet.
        Walk(asset->Data());
        auto key = std::make_pair(std::string("Template"), path);
        if (!_held.count(key)) _assets.emplace_back(std::move(key), std::move(asset));
    } catch (const std::exception&) {
    }
}

void Prefetch::Adopt() {
    for (auto& [key, asset] : _assets) Resources::Adopt(key.first, key.second, std::move(asset));
    _assets.clear();
}
