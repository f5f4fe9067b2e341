/*
 * Keeps save files open in memory and moves them between there and one folder on disk. Open reads
 * a file at its first use, with the spare copy as fallback; Changed and Erase only mark what has
 * to happen, and Flush carries it out through FlushFile. Flags on each File tie these together:
 * changed and erasing say what is owed to the disk, and diskCopyGood whether the main file may
 * become the spare. _pending lets Flush return at once when nothing is owed. A write that fails
 * stays marked and is tried again at the next flush.
 */
#include "platform/save/SaveFolder.h"

#include <cstdlib>

#include "platform/Log.h"
#include "platform/save/SaveDisk.h"

namespace {
constexpr size_t kMaxNameLength = 200;  // leaves room for our suffixes within the usual 255 bytes
constexpr std::string_view kSpareSuffix = ".spare";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Folds ASCII letters only; other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Returns the pointer itself by reference, so that ResetCurrent can put a new folder in its place.
std::unique_ptr<SaveFolder>& Instance() {
    static std::unique_ptr<SaveFolder> folder = std::make_unique<SaveFolder>();
    return folder;
}
}  // namespace

SaveFolder& SaveFolder::Current() { return *Instance(); }

// The path is taken out first, because the assignment destroys the old folder. References obtained
// earlier from Current or Open are invalid afterwards.
void SaveFolder::ResetCurrent() {
    std::string path = std::move(Instance()->_path);
    Instance() = std::make_unique<SaveFolder>();
    Instance()->_path = std::move(path);
}

// Drops what is in memory, unsaved changes included, so the next Open reads the disk again. It
// clears here because SetPath returns early when the path is the same; an empty `folder` keeps the
// present path.
void SaveFolder::Reopen(std::string folder) {
    _files.clear();
    _pending = false;
    if (!folder.empty()) SetPath(std::move(folder));
}

void SaveFolder::SetPath(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // With the slashes gone, saves/ and saves are one folder, and naming it again keeps the open
    // files and their unsaved changes.
    if (folder == _path) return;
    // Another folder holds other saves: whatever was read from the old one does not apply.
    _files.clear();
    _pending = false;
    _path = std::move(folder);
}

const std::string& SaveFolder::Path() {
    if (_path.empty()) _path = DefaultPath();
    return _path;
}

// Environment values count only as absolute paths. Without a usable one the folder is relative to
// the working directory.
std::string SaveFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/quiverdale";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/quiverdale";
    return "quiverdale-saves";
}

// Throws on the first rule broken, so a caller goes on only with an accepted name. The store's own
// endings are refused because a save called slot.spare would be the very file that holds the spare
// of slot.
void SaveFolder::CheckFileName(std::string_view name) {
    const char* problem = nullptr;
    if (name.empty()) {
        problem = "is empty";
    } else if (name.size() > kMaxNameLength) {
        problem = "is too long";
    } else if (name.find_first_of("/\\") != std::string_view::npos ||
               name.find("..") != std::string_view::npos) {
        problem = "would reach outside the save folder";
    } else if (name.front() == '.') {
        problem = "is hidden";
    } else if (std::any_of(name.begin(), name.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        problem = "holds a control character";
    } else if (EndsWith(name, kSpareSuffix) || EndsWith(name, ".writing") ||
               name.find(".bad-") != std::string_view::npos || SameIgnoringCase(name, kPreferenceFile)) {
        problem = "is taken by the save store's own files";
    }
    if (!problem) return;
    std::string message = fmt::format("Refused save file name \"{}\": it {}", name, problem);
    Log::Error("{}", message);
    throw SaveError(message);
}

std::string SaveFolder::PathOf(std::string_view name) { return fmt::format("{}/{}", Path(), name); }

// The record goes into _files before loading, so a missing file is not looked for on disk again at
// each Open.
SaveFolder::File& SaveFolder::Open(std::string_view name) {
    auto found = _files.find(name);
    if (found != _files.end()) return found->second;
    auto [it, added] = _files.emplace(std::string(name), File{});
    Load(it->first, it->second);
    return it->second;
}

void SaveFolder::Load(const std::string& name, File& file) {
    const std::string path = PathOf(name);
    const std::string sparePath = path + std::string(kSpareSuffix);
    std::string text, error, problem;

    // What became of the main file, for the one log line below; empty when it was fine or absent.
    std::string mainTrouble;
    switch (SaveDisk::ReadWhole(path, text, error)) {
        case SaveDisk::ReadResult::Read:
            if (SaveFileFormat::Read(text, file.entries, problem)) {
                // In Load only a main file that was read whole sets diskCopyGood, which lets
                // FlushFile move it over the spare.
                file.present = file.diskCopyGood = true;
                return;
            } else {
                // The next write would rename its new file over the damaged one, so that one is
                // moved away first.
                std::string aside = SaveDisk::SetAside(path);
                mainTrouble =
                    aside.empty()
                        ? fmt::format("save file {} is {} and could not be set aside", name, problem)
                        : fmt::format("save file {} is {}, set aside as {}", name, problem, aside);
            }
            break;
        case SaveDisk::ReadResult::Failed:
            mainTrouble = fmt::format("save file {} could not be read ({})", name, error);
            break;
        case SaveDisk::ReadResult::Missing:
            break;
    }

    std::string spareTrouble;
    bool spareMissing = false;
    switch (SaveDisk::ReadWhole(sparePath, text, error)) {
        case SaveDisk::ReadResult::Read:
            if (SaveFileFormat::Read(text, file.entries, problem)) {
                // diskCopyGood is not set here, so the next write leaves the spare alone instead
                // of moving a bad main file onto the one good copy.
                file.present = true;
                // The spare stays where it is: the next write puts a new main file beside it.
                if (mainTrouble.empty()) {
                    Log::Info("Save file {} was being replaced when the game stopped; using its spare copy",
                              name);
                } else {
                    Log::Warning("{}; using its spare copy", mainTrouble);
                }
                return;
            }
            file.entries.clear();
            spareTrouble = SaveDisk::SetAside(sparePath).empty()
                               ? fmt::format("its spare copy is {}", problem)
                               : fmt::format("its spare copy is {} as well and was set aside", problem);
            break;
        case SaveDisk::ReadResult::Failed:
            spareTrouble = fmt::format("its spare copy could not be read ({})", error);
            break;
        case SaveDisk::ReadResult::Missing:
            spareTrouble = "there is no spare copy";
            // With both files absent nothing is logged, since a save that was never written looks
            // just like this.
            spareMissing = true;
            break;
    }
    if (!mainTrouble.empty()) {
        Log::Warning("{}; {}; starting from defaults", mainTrouble, spareTrouble);
    } else if (!spareMissing) {
        Log::Warning("Save file {} is missing and {}; starting from defaults", name, spareTrouble);
    }
}

void SaveFolder::Changed(File& file) {
    file.changed = true;
    _pending = true;
}

// Needs no reading: a name not yet open gets an empty record, which Open then returns. Unsaved
// changes are dropped at once, the files at the next flush. A change made in between leaves both
// flags set, and FlushFile then removes first and writes second.
void SaveFolder::Erase(std::string_view name) {
    auto found = _files.find(name);
    if (found == _files.end()) found = _files.emplace(std::string(name), File{}).first;
    File& file = found->second;
    file.entries.clear();
    file.present = false;
    file.changed = false;
    file.erasing = true;
    _pending = true;
}

void SaveFolder::Flush() {
    if (!_pending) return;
    bool allDone = true;
    // &= still calls FlushFile for the remaining files after one has failed.
    for (auto& [name, file] : _files) allDone &= FlushFile(name, file);
    _pending = !allDone;
}

void SaveFolder::Flush(std::string_view name) {
    auto found = _files.find(name);
    if (found == _files.end()) return;
    FlushFile(found->first, found->second);
    // Other files may still be owed to the disk, as may this one if it failed, so the mark is
    // worked out anew.
    _pending = std::any_of(_files.begin(), _files.end(),
                           [](const auto& f) { return f.second.changed || f.second.erasing; });
}

bool SaveFolder::FlushFile(const std::string& name, File& file) {
    if (!file.changed && !file.erasing) return true;
    const std::string path = PathOf(name);
    const std::string sparePath = path + std::string(kSpareSuffix);
    std::string error;
    bool ok = true;
    if (file.erasing) {
        // A missing file counts as removed, so the whole row can be run again after one step
        // failed.
        ok = SaveDisk::Remove(path, error) && SaveDisk::Remove(sparePath, error) &&
             SaveDisk::Remove(SaveDisk::WritingPath(path), error);
        if (ok) {
            file.erasing = false;
            file.diskCopyGood = false;
        }
    }
    if (ok && file.changed) {
        SaveFileFormat::Write(file.entries, _text);
        // The spare path is passed only when the main file is known to be good. With Sync::Later,
        // success means the new file is in place, not yet that it would last through a power cut.
        ok = SaveDisk::MakeFolder(Path(), error) &&
             SaveDisk::Replace(path, file.diskCopyGood ? sparePath : std::string(), _text, error,
                               SaveDisk::Sync::Later);
        if (ok) {
            file.changed = false;
            file.diskCopyGood = true;
        }
    }
    // `failing` holds the last outcome, so three failed flushes and then a good one log one error
    // and one recovery.
    if (!ok && !file.failing) {
        Log::Error("Could not save {}: {}. The file on disk stays as it was; trying again at the next save",
                   name, error);
    } else if (ok && file.failing) {
        Log::Info("Saved {} after earlier failures", name);
    }
    file.failing = !ok;
    return ok;
}

// Two types may not share a record name; the check comes before any change, so a throw leaves the
// registry as it was. Registering a type again replaces its serializer, and pointers SerializerFor
// gave out for the old one become invalid.
void SaveFolder::Register(std::unique_ptr<SaveTypeSerializer> serializer) {
    for (const auto& [type, other] : _serializers) {
        if (type != serializer->RecordType() && other->RecordName() == serializer->RecordName()) {
            throw SaveError(
                fmt::format("two saved record types are both called {}", serializer->RecordName()));
        }
    }
    std::type_index type = serializer->RecordType();
    _serializers[type] = std::move(serializer);
}

// The folder keeps ownership; null means that the type was not registered.
const SaveTypeSerializer* SaveFolder::SerializerFor(std::type_index type) const {
    auto found = _serializers.find(type);
    return found == _serializers.end() ? nullptr : found->second.get();
}
