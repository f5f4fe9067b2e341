#pragma once
// The save folder as the game sees it: every file touched so far, held in memory, and what has to
// reach the disk at the next flush. SaveStore and PreferenceStore are its two faces.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/SaveTypeSerializer.h"
#include "platform/save/SaveFileFormat.h"

class SaveFolder {
public:
    struct File {
        SaveEntries entries;
        bool present = false;  // on disk or saved into since; a deleted file is not
        bool changed = false;  // has to be written at the next flush
        bool erasing = false;  // its files have to be removed at the next flush
        bool diskCopyGood =
            false;             // the file on disk is one we read or wrote whole, so it may become the spare
        bool failing = false;  // the last write failed; logged once until one succeeds
    };

    /// The one folder of the running app.
    static SaveFolder& Current();
    /// Forgets every file held in memory, unsaved changes included, and every serializer. The folder
    /// setting stays, since it comes from the command line.
    static void ResetCurrent();
    /// Forgets the files held in memory and reads from `folder` from now on (empty: the folder set
    /// before); serializers stay, since the game may register them before the app is made.
    void Reopen(std::string folder);

    void SetPath(std::string folder);
    const std::string& Path();
    static std::string DefaultPath();

    /// Throws SaveError, after logging it, when `name` could reach outside the folder or clash with
    /// the store's own files.
    static void CheckFileName(std::string_view name);
    static constexpr std::string_view kPreferenceFile = "preferences.txt";

    /// The file, read from disk at its first use. `name` must have been checked.
    File& Open(std::string_view name);
    void Changed(File& file);
    /// Empties the file; at the next flush its file and spare copy go.
    void Erase(std::string_view name);

    /// Writes every changed file. A failure is logged and the file is tried again next time.
    void Flush();
    void Flush(std::string_view name);
    bool HasUnsavedChanges() const { return _pending; }

    void Register(std::unique_ptr<SaveTypeSerializer> serializer);
    const SaveTypeSerializer* SerializerFor(std::type_index type) const;

private:
    void Load(const std::string& name, File& file);
    bool FlushFile(const std::string& name, File& file);
    std::string PathOf(std::string_view name);

    std::string _path;
    std::map<std::string, File, std::less<>> _files;
    std::unordered_map<std::type_index, std::unique_ptr<SaveTypeSerializer>> _serializers;
    std::string _text;  // reused between writes
    bool _pending = false;
};
