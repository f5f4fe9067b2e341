#pragma once
// One saved value as the save store holds it in memory and in its files: a small tree of numbers,
// flags, texts, vectors, dates, enumeration names, lists, dictionaries and records. Game code never
// builds these by hand; SaveStore::Save and SaveStore::Load convert from and to plain C++ values.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

/// A save entry missing, of another kind than asked for, or addressed badly. Game code lets it pass,
/// so the frame loop reports it as a fault with the object's path.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Dates are kept to the nanosecond of the system clock, in UTC.
using SaveDate = std::chrono::system_clock::time_point;

class SaveValue {
public:
    enum class Kind : uint8_t {
        Null,
        Int,
        Long,
        Float,
        Bool,
        String,
        Vec2,
        Vec3,
        Vec4,
        Date,
        Enum,
        List,
        Map,
        Record
    };

    SaveValue() = default;
    static SaveValue Int(int32_t value);
    static SaveValue Long(int64_t value);
    static SaveValue Float(float value);
    static SaveValue Bool(bool value);
    static SaveValue String(std::string value);
    static SaveValue Vector(Vec2 value);
    static SaveValue Vector(Vec3 value);
    static SaveValue Vector(Vec4 value);
    static SaveValue Date(SaveDate value);
    /// An enumeration by its value's name; `name` must be an identifier.
    static SaveValue Enum(std::string name);
    static SaveValue List(std::vector<SaveValue> items = {});
    static SaveValue Map(std::vector<std::pair<SaveValue, SaveValue>> entries = {});
    /// A record's fields in its serializer's order, without names; `type` must be an identifier.
    static SaveValue Record(std::string type, std::vector<SaveValue> fields = {});

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }

    // Each accessor throws SaveError when the value is of another kind.
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    bool AsBool() const;
    const std::string& AsString() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    SaveDate AsDate() const;
    const std::string& EnumName() const;
    const std::vector<SaveValue>& Items() const;
    const std::vector<std::pair<SaveValue, SaveValue>>& Entries() const;
    const std::string& RecordType() const;
    const std::vector<SaveValue>& Fields() const;

    bool operator==(const SaveValue&) const = default;

    static std::string_view KindName(Kind kind);
    /// Throws SaveError unless this value is of `kind`.
    void Expect(Kind kind) const;

private:
    Kind _kind = Kind::Null;
    int64_t _integer = 0;           // Int, Long, Bool, Date (nanoseconds since 1970)
    Vec4 _vector{0};                // Float in x, Vec2 to Vec4
    std::string _text;              // String, Enum name, Record type
    std::vector<SaveValue> _items;  // List items, Record fields
    std::vector<std::pair<SaveValue, SaveValue>> _entries;
};
