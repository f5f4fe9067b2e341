#pragma once
// A few settings kept outside the save game, in their own small file beside it, so that resetting
// the save leaves them alone (the save iteration lives here). Written like the save files: in memory
// at once, on disk whole at the next flush, which SaveStore::Flush includes. Main thread only.
#include <string>
#include <string_view>

class PreferenceStore {
public:
    static bool HasKey(std::string_view key);
    /// `fallback` when the key is absent or holds a text.
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// `fallback` when the key is absent or holds a number.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    /// Writes the preferences now, if they changed.
    static void Flush();
};
