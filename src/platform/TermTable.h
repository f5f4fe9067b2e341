#pragma once
// The game's texts by key, one table per language (content/text/<language>.yaml). Labels, dialogue
// and headers hold keys (LocalizedTerm) and look them up here when they show.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class TermTable {
public:
    /// Reads a table file; on a mistake logs it with its line, keeps what was read before it and
    /// returns false. Entries add to the table, a repeated key replaces the earlier text.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view yaml, const std::string& shownName);
    void Clear() { _texts.clear(); }

    /// Empty when the table has no such key; a key that is present with an empty text gives "".
    std::optional<std::string_view> Find(std::string_view key) const;
    size_t Size() const { return _texts.size(); }

    /// The table of the language being shown. Starts empty; making an App clears it.
    static TermTable& Current();
    /// Replaces the current table with `contentRoot`/text/`language`.yaml.
    static bool LoadLanguage(const std::string& contentRoot, const std::string& language);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _texts;
};
