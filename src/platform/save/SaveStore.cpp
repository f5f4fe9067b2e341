/*
 * Turns addresses of the form "file?tag=key" into reads and changes of the files that SaveFolder
 * holds in memory. Lookups open the file and search its entries; changes also mark the file
 * through SaveFolder::Changed, and Flush carries them to the disk. File names go through
 * SaveFolder::CheckFileName before Open, which relies on that check. Nothing is stored here: the
 * state all calls share is SaveFolder::Current().
 */
#include "platform/SaveStore.h"

#include "platform/Log.h"
#include "platform/save/SaveFolder.h"

namespace {
constexpr std::string_view kTag = "?tag=";

struct Address {
    std::string_view file;
    std::string_view key;
    bool wholeFile;
};

// The first "?tag=" divides the address: "slot1.txt?tag=gold" gives the file "slot1.txt" and the
// key "gold", and a second "?tag=" would belong to the key. Both parts are views into `address`,
// so its text must outlive the result.
Address Split(std::string_view address) {
    size_t tag = address.find(kTag);
    Address a{address.substr(0, tag), {}, tag == std::string_view::npos};
    if (!a.wholeFile) a.key = address.substr(tag + kTag.size());
    SaveFolder::CheckFileName(a.file);
    return a;
}

Address SplitEntry(std::string_view address) {
    Address a = Split(address);
    if (a.wholeFile)
        throw SaveError(fmt::format("{}: an entry's address needs \"?tag=\" and a key", address));
    return a;
}
}  // namespace

void SaveStore::SetFolder(std::string folder) { SaveFolder::Current().SetPath(std::move(folder)); }

std::string SaveStore::Folder() { return SaveFolder::Current().Path(); }

void SaveStore::Register(std::unique_ptr<SaveTypeSerializer> serializer) {
    SaveFolder::Current().Register(std::move(serializer));
}

const SaveTypeSerializer* SaveStore::SerializerFor(std::type_index type) {
    return SaveFolder::Current().SerializerFor(type);
}

bool SaveStore::Exists(std::string_view address) {
    Address a = Split(address);
    SaveFolder::File& file = SaveFolder::Current().Open(a.file);
    if (a.wholeFile) return file.present;
    return file.entries.find(a.key) != file.entries.end();
}

void SaveStore::Delete(std::string_view address) {
    Address a = Split(address);
    SaveFolder& folder = SaveFolder::Current();
    if (a.wholeFile) {
        folder.Erase(a.file);
        return;
    }
    SaveFolder::File& file = folder.Open(a.file);
    auto found = file.entries.find(a.key);
    // A missing entry returns before Changed, so a delete that removes nothing causes no write.
    if (found == file.entries.end()) return;
    file.entries.erase(found);
    folder.Changed(file);
}

std::vector<std::string> SaveStore::Keys(std::string_view fileName) {
    SaveFolder::CheckFileName(fileName);
    std::vector<std::string> keys;
    for (const auto& [key, value] : SaveFolder::Current().Open(fileName).entries) keys.push_back(key);
    return keys;
}

// The reference points at the entry held in memory: storing to the same address changes what it
// shows, and deleting the entry or resetting the folder leaves it dangling. Copy the value to keep
// it.
const SaveValue& SaveStore::LoadValue(std::string_view address) {
    Address a = SplitEntry(address);
    SaveFolder::File& file = SaveFolder::Current().Open(a.file);
    auto found = file.entries.find(a.key);
    if (found == file.entries.end()) throw SaveError(fmt::format("{}: no such entry", address));
    return found->second;
}

void SaveStore::StoreValue(std::string_view address, SaveValue value) {
    Address a = SplitEntry(address);
    SaveFolder& folder = SaveFolder::Current();
    SaveFolder::File& file = folder.Open(a.file);
    auto found = file.entries.find(a.key);
    if (found == file.entries.end()) {
        file.entries.emplace(std::string(a.key), std::move(value));
    } else {
        // The same value again (a volume stored whenever its panel opens) leaves the file as it is.
        if (file.present && found->second == value) return;
        found->second = std::move(value);
    }
    // Storing brings back a file that was deleted or never existed; Exists on a bare file name
    // reads this flag.
    file.present = true;
    folder.Changed(file);
}

void SaveStore::Flush() { SaveFolder::Current().Flush(); }

bool SaveStore::HasUnsavedChanges() { return SaveFolder::Current().HasUnsavedChanges(); }

void SaveStore::Reset() { SaveFolder::ResetCurrent(); }

void SaveStore::ThrowAt(std::string_view address, const SaveError& error) {
    throw SaveError(fmt::format("{}: {}", address, error.what()));
}

void SaveStore::WarnUnreadable(std::string_view address, const SaveError& error) {
    Log::Warning("{}: {}; the default stands", address, error.what());
}
