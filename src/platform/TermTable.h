#pragma once
// The game's texts by key, one table per language (content/text/<language>.yaml). Labels, dialogue
// and headers hold keys (LocalizedTerm) and look them up here when they show.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TermTable {
public:
    /// Reads a table file; on a mistake logs it with its line, keeps what was read before it and
    /// returns false. Entries add to the table, a repeated key replaces the earlier text.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view yaml, const std::string& shownName);
    void Clear() {
        _texts.clear();
        _problems.clear();
    }
    /// The mistakes met while loading, "file:line: what", each also logged.
    const std::vector<std::string>& Problems() const { return _problems; }

    /// Empty when the table has no such key; a key that is present with an empty text gives "".
    std::optional<std::string_view> Find(std::string_view key) const;
    size_t Size() const { return _texts.size(); }
    /// Every entry with the file and line it was written on, in no particular order.
    void ForEach(const std::function<void(const std::string& key, const std::string& text,
                                          const std::string& where)>& visit) const;

    /// The table of the language being shown. Starts empty; making an App clears it.
    static TermTable& Current();
    /// Replaces the current table with `contentRoot`/text/`language`.yaml.
    static bool LoadLanguage(const std::string& contentRoot, const std::string& language);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::string text;
        std::string where;
    };
    void Report(bool error, std::string message);

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> _texts;
    std::vector<std::string> _problems;
};
