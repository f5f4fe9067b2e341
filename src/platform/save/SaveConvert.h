#pragma once
// How each C++ value type becomes a SaveValue and back. Numbers, flags, texts, vectors, colours
// (Vec4), dates, enumerations, vectors of values (lists and arrays alike), maps, optionals and
// shared pointers are built in; any other class is a record and goes through the SaveTypeSerializer
// registered for it. Loading is strict: an int entry does not load as a long or a float.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Enum.h"
#include "platform/save/SaveValue.h"

namespace SaveRecords {
/// Through the registered serializer of `type`; SaveError when none is registered.
SaveValue Write(std::type_index type, const void* record);
void Read(std::type_index type, const SaveValue& value, void* record);
}  // namespace SaveRecords

/// Records: any class without a conversion of its own. A saved `null` reads as a fresh record.
template <class T>
struct SaveConvert {
    static_assert(std::is_class_v<T>, "this type cannot be saved; use int, int64_t, float, bool or a record");
    static_assert(std::is_default_constructible_v<T>,
                  "a saved record is read into a freshly constructed one");
    static SaveValue To(const T& record) { return SaveRecords::Write(typeid(T), &record); }
    static T From(const SaveValue& value) {
        T record{};
        if (!value.IsNull()) SaveRecords::Read(typeid(T), value, &record);
        return record;
    }
};

template <>
struct SaveConvert<int32_t> {
    static SaveValue To(int32_t v) { return SaveValue::Int(v); }
    static int32_t From(const SaveValue& v) { return v.AsInt(); }
};
template <>
struct SaveConvert<int64_t> {
    static SaveValue To(int64_t v) { return SaveValue::Long(v); }
    static int64_t From(const SaveValue& v) { return v.AsLong(); }
};
template <>
struct SaveConvert<float> {
    static SaveValue To(float v) { return SaveValue::Float(v); }
    static float From(const SaveValue& v) { return v.AsFloat(); }
};
template <>
struct SaveConvert<bool> {
    static SaveValue To(bool v) { return SaveValue::Bool(v); }
    static bool From(const SaveValue& v) { return v.AsBool(); }
};
template <>
struct SaveConvert<std::string> {
    static SaveValue To(const std::string& v) { return SaveValue::String(v); }
    static std::string From(const SaveValue& v) { return v.AsString(); }
};
template <size_t N>
struct SaveConvert<char[N]> {
    static SaveValue To(const char* v) { return SaveValue::String(v); }
};
template <>
struct SaveConvert<Vec2> {
    static SaveValue To(Vec2 v) { return SaveValue::Vector(v); }
    static Vec2 From(const SaveValue& v) { return v.AsVec2(); }
};
template <>
struct SaveConvert<Vec3> {
    static SaveValue To(Vec3 v) { return SaveValue::Vector(v); }
    static Vec3 From(const SaveValue& v) { return v.AsVec3(); }
};
template <>
struct SaveConvert<Vec4> {
    static SaveValue To(Vec4 v) { return SaveValue::Vector(v); }
    static Vec4 From(const SaveValue& v) { return v.AsVec4(); }
};
template <>
struct SaveConvert<SaveDate> {
    static SaveValue To(SaveDate v) { return SaveValue::Date(v); }
    static SaveDate From(const SaveValue& v) { return v.AsDate(); }
};

/// Named enumerations (ENUM, MEMBER_ENUM) go by the name of their value, so reordering one keeps old
/// saves; a value without a name, and any other enumeration, goes by its number.
template <class E>
requires std::is_enum_v<E>
struct SaveConvert<E> {
    static SaveValue To(E v) {
        if constexpr (NamedEnum<E>) {
            const EnumInfo& info = EnumInfoOf<E>();
            std::string name = info.Name(static_cast<int>(v));
            if (info.Parse(name)) return SaveValue::Enum(std::move(name));
        }
        return SaveValue::Int(static_cast<int32_t>(v));
    }
    static E From(const SaveValue& v) {
        if constexpr (NamedEnum<E>) {
            if (v.kind() == SaveValue::Kind::Enum) {
                std::optional<int> n = EnumInfoOf<E>().Parse(v.EnumName());
                if (!n) throw SaveError("no value " + v.EnumName() + " among " + EnumInfoOf<E>().Choices());
                return static_cast<E>(*n);
            }
        }
        return static_cast<E>(v.AsInt());
    }
};

template <class T>
struct SaveConvert<std::vector<T>> {
    static SaveValue To(const std::vector<T>& list) {
        std::vector<SaveValue> items;
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(SaveConvert<T>::To(item));
        return SaveValue::List(std::move(items));
    }
    static std::vector<T> From(const SaveValue& v) {
        std::vector<T> list;
        list.reserve(v.Items().size());
        for (const SaveValue& item : v.Items()) list.push_back(SaveConvert<T>::From(item));
        return list;
    }
};

template <class Map>
struct SaveConvertMap {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static SaveValue To(const Map& map) {
        std::vector<std::pair<SaveValue, SaveValue>> entries;
        entries.reserve(map.size());
        for (const auto& [k, v] : map) entries.emplace_back(SaveConvert<K>::To(k), SaveConvert<V>::To(v));
        return SaveValue::Map(std::move(entries));
    }
    static Map From(const SaveValue& value) {
        Map map;
        for (const auto& [k, v] : value.Entries())
            map.insert_or_assign(SaveConvert<K>::From(k), SaveConvert<V>::From(v));
        return map;
    }
};
template <class K, class V>
struct SaveConvert<std::map<K, V>> : SaveConvertMap<std::map<K, V>> {};
template <class K, class V>
struct SaveConvert<std::unordered_map<K, V>> : SaveConvertMap<std::unordered_map<K, V>> {};

/// A record that may be missing is saved as null.
template <class T>
struct SaveConvert<std::optional<T>> {
    static SaveValue To(const std::optional<T>& v) { return v ? SaveConvert<T>::To(*v) : SaveValue(); }
    static std::optional<T> From(const SaveValue& v) {
        if (v.IsNull()) return std::nullopt;
        return SaveConvert<T>::From(v);
    }
};
template <class T>
struct SaveConvert<std::shared_ptr<T>> {
    static SaveValue To(const std::shared_ptr<T>& v) { return v ? SaveConvert<T>::To(*v) : SaveValue(); }
    static std::shared_ptr<T> From(const SaveValue& v) {
        if (v.IsNull()) return nullptr;
        return std::make_shared<T>(SaveConvert<T>::From(v));
    }
};
