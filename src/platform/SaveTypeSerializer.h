#pragma once
// Serializers of saved records. A record is written as its fields in a fixed order, without names or
// a count, and read back in the same order into a freshly constructed record, so a field a serializer
// skips keeps its construction value. Register one serializer per record type with
// SaveStore::Register before the first such record is saved or loaded:
//
//   class ElementCostSerializer : public SaveSerializer<ElementCost> {
//   public:
//       ElementCostSerializer() : SaveSerializer("ElementCost") {}
//       void Write(const ElementCost& c, SaveWriter& out) const override {
//       out.Write(c.index).Write(c.amount); } void Read(SaveReader& in, ElementCost& c) const override {
//       in.Read(c.index).Read(c.amount); }
//   };
//
// The name given to the base is written into the file: changing it makes old saves unreadable.
#include <string>
#include <typeindex>
#include <vector>

#include "platform/save/SaveConvert.h"

class SaveWriter {
public:
    template <class T>
    SaveWriter& Write(const T& value) {
        _fields.push_back(SaveConvert<T>::To(value));
        return *this;
    }

private:
    friend class SaveTypeSerializer;
    explicit SaveWriter(std::vector<SaveValue>& fields) : _fields(fields) {}
    std::vector<SaveValue>& _fields;
};

class SaveReader {
public:
    template <class T>
    T Read() {
        return SaveConvert<T>::From(Next());
    }
    template <class T>
    SaveReader& Read(T& into) {
        into = Read<T>();
        return *this;
    }

private:
    friend class SaveTypeSerializer;
    SaveReader(const std::vector<SaveValue>& fields, const std::string& record)
        : _fields(fields), _record(record) {}
    /// Throws SaveError past the last field: the record was saved with fewer fields than are read.
    const SaveValue& Next();

    const std::vector<SaveValue>& _fields;
    const std::string& _record;
    size_t _next = 0;
};

class SaveTypeSerializer {
public:
    /// `name` stands for the record type in save files; it must be an identifier.
    SaveTypeSerializer(std::type_index type, std::string name);
    virtual ~SaveTypeSerializer() = default;
    SaveTypeSerializer(const SaveTypeSerializer&) = delete;
    SaveTypeSerializer& operator=(const SaveTypeSerializer&) = delete;

    std::type_index RecordType() const { return _type; }
    const std::string& RecordName() const { return _name; }

    SaveValue WriteRecord(const void* record) const;
    /// Throws SaveError unless `value` is a record of this type.
    void ReadRecord(const SaveValue& value, void* record) const;

protected:
    virtual void WriteFields(const void* record, SaveWriter& writer) const = 0;
    virtual void ReadFields(SaveReader& reader, void* record) const = 0;

private:
    std::type_index _type;
    std::string _name;
};

template <class T>
class SaveSerializer : public SaveTypeSerializer {
public:
    explicit SaveSerializer(std::string name) : SaveTypeSerializer(typeid(T), std::move(name)) {}

    virtual void Write(const T& record, SaveWriter& writer) const = 0;
    /// Reads over `record`, field by field.
    virtual void Read(SaveReader& reader, T& record) const = 0;

private:
    void WriteFields(const void* record, SaveWriter& writer) const final {
        Write(*static_cast<const T*>(record), writer);
    }
    void ReadFields(SaveReader& reader, void* record) const final { Read(reader, *static_cast<T*>(record)); }
};
