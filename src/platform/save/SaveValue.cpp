/*
 * Builds and reads the tagged values that saves are made of. Each factory starts from a default
 * SaveValue, sets the kind and fills the one member that kind uses; each accessor checks the kind
 * through Expect before it touches that member. Several kinds share a member, so the kind alone
 * tells how the contents are to be read. The members a kind leaves unused must keep their
 * defaults, since the defaulted operator== compares them all.
 */
#include "platform/save/SaveValue.h"

#include <fmt/format.h>

SaveValue SaveValue::Int(int32_t value) {
    SaveValue v;
    v._kind = Kind::Int;
    v._integer = value;
    return v;
}

SaveValue SaveValue::Long(int64_t value) {
    SaveValue v;
    v._kind = Kind::Long;
    v._integer = value;
    return v;
}

SaveValue SaveValue::Float(float value) {
    SaveValue v;
    v._kind = Kind::Float;
    // Kept as a float, not widened or turned to text, so AsFloat gives back exactly what was
    // stored.
    v._vector.x = value;
    return v;
}

SaveValue SaveValue::Bool(bool value) {
    SaveValue v;
    v._kind = Kind::Bool;
    v._integer = value ? 1 : 0;
    return v;
}

SaveValue SaveValue::String(std::string value) {
    SaveValue v;
    v._kind = Kind::String;
    v._text = std::move(value);
    return v;
}

SaveValue SaveValue::Vector(Vec2 value) {
    SaveValue v;
    v._kind = Kind::Vec2;
    // The padding is fixed at zero so that equal vectors compare equal: (1, 2) is held as (1, 2,
    // 0, 0). The 3D vector (1, 2, 0) has the same four numbers but differs by its kind.
    v._vector = Vec4(value, 0, 0);
    return v;
}

SaveValue SaveValue::Vector(Vec3 value) {
    SaveValue v;
    v._kind = Kind::Vec3;
    v._vector = Vec4(value, 0);
    return v;
}

SaveValue SaveValue::Vector(Vec4 value) {
    SaveValue v;
    v._kind = Kind::Vec4;
    v._vector = value;
    return v;
}

SaveValue SaveValue::Date(SaveDate value) {
    SaveValue v;
    v._kind = Kind::Date;
    // Counting in nanoseconds makes the stored number independent of the system clock's own tick,
    // which differs between platforms; AsDate converts back to that tick.
    v._integer = std::chrono::duration_cast<std::chrono::nanoseconds>(value.time_since_epoch()).count();
    return v;
}

SaveValue SaveValue::Enum(std::string name) {
    SaveValue v;
    v._kind = Kind::Enum;
    v._text = std::move(name);
    return v;
}

SaveValue SaveValue::List(std::vector<SaveValue> items) {
    SaveValue v;
    v._kind = Kind::List;
    v._items = std::move(items);
    return v;
}

SaveValue SaveValue::Map(std::vector<std::pair<SaveValue, SaveValue>> entries) {
    SaveValue v;
    v._kind = Kind::Map;
    v._entries = std::move(entries);
    return v;
}

SaveValue SaveValue::Record(std::string type, std::vector<SaveValue> fields) {
    SaveValue v;
    v._kind = Kind::Record;
    v._text = std::move(type);
    v._items = std::move(fields);
    return v;
}

// These words end up in error messages, such as "expected int, found string". The switch has no
// default label, so a compiler that warns about unhandled enumerators can point out a Kind added
// without a name.
std::string_view SaveValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "nothing";
        case Kind::Int:
            return "int";
        case Kind::Long:
            return "long";
        case Kind::Float:
            return "float";
        case Kind::Bool:
            return "bool";
        case Kind::String:
            return "string";
        case Kind::Vec2:
            return "2D vector";
        case Kind::Vec3:
            return "3D vector";
        case Kind::Vec4:
            return "4D vector";
        case Kind::Date:
            return "date";
        case Kind::Enum:
            return "enumeration";
        case Kind::List:
            return "list";
        case Kind::Map:
            return "dictionary";
        case Kind::Record:
            return "record";
    }
    return "?";
}

// Kinds are never converted into each other: a value stored as Int 5 throws when it is read with
// AsLong, although both keep the number in _integer.
void SaveValue::Expect(Kind kind) const {
    if (_kind != kind) {
        throw SaveError(fmt::format("expected {}, found {}", KindName(kind), KindName(_kind)));
    }
}

int32_t SaveValue::AsInt() const {
    Expect(Kind::Int);
    // The cast loses nothing, since the Int kind is set only by the factory that takes an int32_t.
    return static_cast<int32_t>(_integer);
}

int64_t SaveValue::AsLong() const {
    Expect(Kind::Long);
    return _integer;
}

float SaveValue::AsFloat() const {
    Expect(Kind::Float);
    return _vector.x;
}

bool SaveValue::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

const std::string& SaveValue::AsString() const {
    Expect(Kind::String);
    return _text;
}

Vec2 SaveValue::AsVec2() const {
    Expect(Kind::Vec2);
    return Vec2(_vector);
}

Vec3 SaveValue::AsVec3() const {
    Expect(Kind::Vec3);
    return Vec3(_vector);
}

Vec4 SaveValue::AsVec4() const {
    Expect(Kind::Vec4);
    return _vector;
}

SaveDate SaveValue::AsDate() const {
    Expect(Kind::Date);
    return SaveDate(std::chrono::duration_cast<SaveDate::duration>(std::chrono::nanoseconds(_integer)));
}

const std::string& SaveValue::EnumName() const {
    Expect(Kind::Enum);
    return _text;
}

// Records keep their fields in the same vector, yet Items() refuses a record and Fields() refuses
// a list.
const std::vector<SaveValue>& SaveValue::Items() const {
    Expect(Kind::List);
    return _items;
}

const std::vector<std::pair<SaveValue, SaveValue>>& SaveValue::Entries() const {
    Expect(Kind::Map);
    return _entries;
}

const std::string& SaveValue::RecordType() const {
    Expect(Kind::Record);
    return _text;
}

const std::vector<SaveValue>& SaveValue::Fields() const {
    Expect(Kind::Record);
    return _items;
}
