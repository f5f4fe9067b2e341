/*
 * Reads YAML term tables into a flat map from slash-separated keys to texts, each kept with the
 * file and line it came from. LoadFile hands the file's bytes to LoadText, which parses them and
 * lets Collect walk the nested maps; problems are logged and kept in the table through Report.
 * LoadLanguage fills a fresh table and then puts it in the place of the one behind Current.
 */
#include "platform/TermTable.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace {
using Store = std::function<void(std::string key, std::string text, int line)>;
using Complain = std::function<void(std::string message)>;

// Nested maps spell the folders of a key: `Stage01: {Robot_Name: Pim}` holds "Stage01/Robot_Name".
bool Collect(const YAML::Node& map, const std::string& prefix, const std::string& file, const Store& store,
             const Complain& complain) {
    // One bad entry does not stop the walk: the other terms are still stored, and the result only
    // tells that something was refused.
    bool sound = true;
    for (const auto& entry : map) {
        const int line = entry.first.Mark().line + 1;
        if (!entry.first.IsScalar()) {
            complain(fmt::format("{}:{}: a term key must be plain text", file, line));
            sound = false;
            continue;
        }
        const std::string key = prefix + entry.first.Scalar();
        const YAML::Node& value = entry.second;
        if (value.IsMap()) {
            // &= does not short-circuit, so a nested map is read even after an earlier entry was
            // refused.
            sound &= Collect(value, key + "/", file, store, complain);
        } else if (value.IsScalar()) {
            store(key, value.Scalar(), line);
        } else if (value.IsNull()) {
            // A key with nothing after it is a term with an empty text, not an error.
            store(key, std::string(), line);
        } else {
            complain(fmt::format("{}:{}: the text of '{}' must be a string, not a list", file, line, key));
            sound = false;
        }
    }
    return sound;
}
}  // namespace

void TermTable::Report(bool error, std::string message) {
    if (error)
        Log::Error("{}", message);
    else
        Log::Warning("{}", message);
    _problems.push_back(std::move(message));
}

bool TermTable::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Report(true, fmt::format("Cannot read the term table {}", path));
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
        Report(true, fmt::format("{}:{}: {}", shownName, error.mark.line + 1, error.msg));
        return false;
    }
    // An empty document parses to null and counts as sound, with no terms.
    if (root.IsNull()) return true;
    if (!root.IsMap()) {
        Report(true, fmt::format("{}: a term table is a map from keys to texts", shownName));
        return false;
    }
    const Store store = [&](std::string key, std::string text, int line) {
        std::string where = fmt::format("{}:{}", shownName, line);
        auto found = _texts.find(key);
        // A key can come up again from another file loaded into this table, or when spelled once
        // nested and once with a slash. This is only a warning, so the load still succeeds.
        if (found != _texts.end())
            Report(false, fmt::format("{}: the term '{}' is given twice; the later text wins", where, key));
        _texts.insert_or_assign(std::move(key), Entry{std::move(text), std::move(where)});
    };
    return Collect(root, "", shownName, store,
                   [&](std::string message) { Report(true, std::move(message)); });
}

// The view points at the table's own string, so it must not be kept once the term is replaced or
// the language changes.
std::optional<std::string_view> TermTable::Find(std::string_view key) const {
    auto found = _texts.find(key);
    if (found == _texts.end()) return std::nullopt;
    return std::string_view(found->second.text);
}

void TermTable::ForEach(const std::function<void(const std::string& key, const std::string& text,
                                                 const std::string& where)>& visit) const {
    for (const auto& [key, entry] : _texts) visit(key, entry.text, entry.where);
}

TermTable& TermTable::Current() {
    static TermTable table;
    return table;
}

bool TermTable::LoadLanguage(const std::string& contentRoot, const std::string& language) {
    TermTable loaded;
    const bool sound = loaded.LoadFile(contentRoot + "/text/" + language + ".yaml");
    // The new table takes over even when loading failed, so no terms of the former language
    // remain.
    Current() = std::move(loaded);
    return sound;
}
