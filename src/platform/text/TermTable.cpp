#include "platform/TermTable.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/Log.h"

namespace {
using Store = std::function<void(std::string key, std::string text, int line)>;

// Nested maps spell the folders of a key: `Stage01: {Robot_Name: Pim}` holds "Stage01/Robot_Name".
bool Collect(const YAML::Node& map, const std::string& prefix, const std::string& file, const Store& store) {
    bool sound = true;
    for (const auto& entry : map) {
        const int line = entry.first.Mark().line + 1;
        if (!entry.first.IsScalar()) {
            Log::Error("{}:{}: a term key must be plain text", file, line);
            sound = false;
            continue;
        }
        const std::string key = prefix + entry.first.Scalar();
        const YAML::Node& value = entry.second;
        if (value.IsMap()) {
            sound &= Collect(value, key + "/", file, store);
        } else if (value.IsScalar()) {
            store(key, value.Scalar(), line);
        } else if (value.IsNull()) {
            store(key, std::string(), line);
        } else {
            Log::Error("{}:{}: the text of '{}' must be a string, not a list", file, line, key);
            sound = false;
        }
    }
    return sound;
}
}  // namespace

bool TermTable::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read the term table {}", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

bool TermTable::LoadText(std::string_view yaml, const std::string& shownName) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", shownName, error.mark.line + 1, error.msg);
        return false;
    }
    if (root.IsNull()) return true;
    if (!root.IsMap()) {
        Log::Error("{}: a term table is a map from keys to texts", shownName);
        return false;
    }
    return Collect(root, "", shownName, [&](std::string key, std::string text, int line) {
        auto [at, added] = _texts.insert_or_assign(std::move(key), std::move(text));
        if (!added)
            Log::Warning("{}:{}: the term '{}' is given twice; the later text wins", shownName, line,
                         at->first);
    });
}

std::optional<std::string_view> TermTable::Find(std::string_view key) const {
    auto found = _texts.find(key);
    if (found == _texts.end()) return std::nullopt;
    return std::string_view(found->second);
}

TermTable& TermTable::Current() {
    static TermTable table;
    return table;
}

bool TermTable::LoadLanguage(const std::string& contentRoot, const std::string& language) {
    TermTable loaded;
    const bool sound = loaded.LoadFile(contentRoot + "/text/" + language + ".yaml");
    Current() = std::move(loaded);
    return sound;
}
