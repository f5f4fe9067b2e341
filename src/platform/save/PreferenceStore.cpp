/*
 * Keeps typed preferences as entries of one file in the save folder. Reads go through Find and
 * writes through Put, which reports a change to the folder only when there is one. The current
 * folder is looked up on each call, so nothing here holds on to an earlier one.
 */
#include "platform/PreferenceStore.h"

#include "platform/save/SaveFolder.h"

namespace {
SaveFolder::File& Preferences() { return SaveFolder::Current().Open(SaveFolder::kPreferenceFile); }

// A value of another kind counts as absent: after SetString, GetInt on that key returns its
// fallback, though HasKey says true.
const SaveValue* Find(std::string_view key, SaveValue::Kind kind) {
    SaveEntries& entries = Preferences().entries;
    auto found = entries.find(key);
    return found != entries.end() && found->second.kind() == kind ? &found->second : nullptr;
}

void Put(std::string_view key, SaveValue value) {
    SaveFolder::File& file = Preferences();
    // Writing an equal value again is skipped, but only if the file is already present; otherwise
    // even an equal value must mark it present and changed.
    if (auto found = file.entries.find(key);
        file.present && found != file.entries.end() && found->second == value)
        return;
    file.entries.insert_or_assign(std::string(key), std::move(value));
    file.present = true;
    SaveFolder::Current().Changed(file);
}
}  // namespace

bool PreferenceStore::HasKey(std::string_view key) { return Preferences().entries.contains(key); }

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    const SaveValue* value = Find(key, SaveValue::Kind::Int);
    return value ? value->AsInt() : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, SaveValue::Int(value)); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    const SaveValue* value = Find(key, SaveValue::Kind::String);
    return value ? value->AsString() : std::string(fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, SaveValue::String(std::string(value)));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    SaveFolder::File& file = Preferences();
    if (file.entries.erase(std::string(key)) > 0) SaveFolder::Current().Changed(file);
}

void PreferenceStore::Flush() { SaveFolder::Current().Flush(SaveFolder::kPreferenceFile); }
