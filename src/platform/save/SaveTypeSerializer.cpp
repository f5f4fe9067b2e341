/*
 * Converts game records to and from SaveValue trees through the serializer registered for each
 * record type. SaveRecords looks it up in the current SaveFolder, then WriteRecord or ReadRecord
 * leaves the fields to WriteFields or ReadFields. Fields are matched by position, so both must
 * keep the same order.
 */
#include "platform/SaveTypeSerializer.h"

#include <fmt/format.h>

#include "platform/save/SaveFileFormat.h"
#include "platform/save/SaveFolder.h"

SaveTypeSerializer::SaveTypeSerializer(std::type_index type, std::string name)
    : _type(type), _name(std::move(name)) {
    if (!SaveFileFormat::IsIdentifier(_name)) {
        throw SaveError(
            fmt::format("\"{}\" cannot name a saved record type: use letters, digits and _", _name));
    }
}

SaveValue SaveTypeSerializer::WriteRecord(const void* record) const {
    std::vector<SaveValue> fields;
    SaveWriter writer(fields);
    WriteFields(record, writer);
    return SaveValue::Record(_name, std::move(fields));
}

void SaveTypeSerializer::ReadRecord(const SaveValue& value, void* record) const {
    // The kind is tested first because RecordType() throws on anything but a record, with a
    // message that lacks the expected type.
    if (value.kind() != SaveValue::Kind::Record) {
        throw SaveError(
            fmt::format("expected a {} record, found {}", _name, SaveValue::KindName(value.kind())));
    }
    if (value.RecordType() != _name) {
        throw SaveError(fmt::format("expected a {} record, found a {} record", _name, value.RecordType()));
    }
    SaveReader reader(value.Fields(), _name);
    ReadFields(reader, record);
}

// With two fields saved, the third call throws; ReadRecord accepts saved fields that are left
// unread.
const SaveValue& SaveReader::Next() {
    if (_next >= _fields.size()) {
        throw SaveError(
            fmt::format("the saved {} record has {} fields, more are read", _record, _fields.size()));
    }
    return _fields[_next++];
}

namespace {
// The type must match exactly: a serializer registered for a base class is not found for a derived
// one.
const SaveTypeSerializer& Require(std::type_index type) {
    const SaveTypeSerializer* serializer = SaveFolder::Current().SerializerFor(type);
    if (!serializer)
        throw SaveError(fmt::format("no serializer is registered for the record type {}", type.name()));
    return *serializer;
}
}  // namespace

SaveValue SaveRecords::Write(std::type_index type, const void* record) {
    return Require(type).WriteRecord(record);
}

void SaveRecords::Read(std::type_index type, const SaveValue& value, void* record) {
    Require(type).ReadRecord(value, record);
}
