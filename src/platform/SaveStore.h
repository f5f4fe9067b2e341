#pragma once
// The save game: entries addressed as "<file>?tag=<key>", e.g. "331Moswick.txt?tag=SoftCurrency",
// kept in readable text files in the save folder. The file name alone addresses the whole file.
//
// Reads and writes go to memory at once. What changed reaches the disk only at Flush, which the app
// calls at the end of each frame, on pause and on quit; each file is replaced whole, so a purchase or a
// level end is stored entirely or not at all. A damaged file is set aside and its spare copy (the
// previous good file) used, else the defaults; a failed write keeps the old file and is retried.
//
//   if (SaveStore::Exists(SaveLoad::GetPath() + "?tag=tutorialSteps"))
//       step = SaveStore::Load<int>(SaveLoad::GetPath() + "?tag=tutorialSteps");
//   SaveStore::Save("Town?tag=GridObjectsPositions", positions);   // std::vector<Vec2>
//
// Value types: int, int64_t, float, bool, std::string, Vec2, Vec3, Vec4 and Color, SaveDate,
// enumerations, std::vector (lists and arrays), std::map and std::unordered_map, std::optional and
// std::shared_ptr (missing records), and records through their SaveTypeSerializer.
// Errors (a missing entry, another value type than asked for, a bad file name, a record type without
// a serializer) throw SaveError; LoadOr gives its fallback instead for a missing or unreadable entry.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/SaveTypeSerializer.h"

class SaveStore {
public:
    /// The folder for every save file and the preferences; empty for the user's data folder
    /// ($XDG_DATA_HOME/quiverdale, else ~/.local/share/quiverdale). Set it before the first access:
    /// changing it forgets what was read from the old folder, unsaved changes included.
    static void SetFolder(std::string folder);
    static std::string Folder();

    /// Enters the serializer of one record type, replacing an earlier one for the same type.
    static void Register(std::unique_ptr<SaveTypeSerializer> serializer);
    static const SaveTypeSerializer* SerializerFor(std::type_index type);

    /// Whether the entry exists, or for a bare file name whether the file does.
    static bool Exists(std::string_view address);
    /// Removes the entry, or for a bare file name the whole file with its spare copy.
    static void Delete(std::string_view address);
    /// The keys of one file, in sorted order.
    static std::vector<std::string> Keys(std::string_view file);

    template <class T>
    static T Load(std::string_view address) {
        const SaveValue& value = LoadValue(address);
        try {
            return SaveConvert<T>::From(value);
        } catch (const SaveError& e) {
            ThrowAt(address, e);
        }
    }
    /// The entry, or `fallback` when it is missing or holds another kind of value than T (a damaged or
    /// older save): that is logged as a warning and the entry left as it is until it is saved again.
    template <class T>
    static T LoadOr(std::string_view address, T fallback) {
        if (!Exists(address)) return fallback;
        const SaveValue& value = LoadValue(address);
        try {
            return SaveConvert<T>::From(value);
        } catch (const SaveError& e) {
            WarnUnreadable(address, e);
            return fallback;
        }
    }
    template <class T>
    static std::vector<T> LoadList(std::string_view address) {
        return Load<std::vector<T>>(address);
    }
    /// Lists and arrays are the same in a save file.
    template <class T>
    static std::vector<T> LoadArray(std::string_view address) {
        return Load<std::vector<T>>(address);
    }
    template <class K, class V>
    static std::map<K, V> LoadDictionary(std::string_view address) {
        return Load<std::map<K, V>>(address);
    }

    template <class T>
    static void Save(std::string_view address, const T& value) {
        SaveValue converted;
        try {
            converted = SaveConvert<T>::To(value);
        } catch (const SaveError& e) {
            ThrowAt(address, e);
        }
        StoreValue(address, std::move(converted));
    }

    /// The entry as stored; SaveError when it does not exist.
    static const SaveValue& LoadValue(std::string_view address);
    static void StoreValue(std::string_view address, SaveValue value);

    /// Writes what changed since the last flush, the preferences included.
    static void Flush();
    static bool HasUnsavedChanges();

    /// Forgets everything held in memory (unsaved changes too) and every serializer, as at app start.
    /// The folder setting stays.
    static void Reset();

private:
    [[noreturn]] static void ThrowAt(std::string_view address, const SaveError& error);
    static void WarnUnreadable(std::string_view address, const SaveError& error);
};
