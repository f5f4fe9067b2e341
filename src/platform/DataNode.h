#pragma once
// Content as parsed from YAML: scalars, lists and maps that remember their file and line, so that every
// mistake in content can be reported where it was made.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode() = default;
    static DataNode Scalar(std::string value, std::shared_ptr<const std::string> file = {}, int line = 0);
    static DataNode List(std::shared_ptr<const std::string> file = {}, int line = 0);
    static DataNode Map(std::shared_ptr<const std::string> file = {}, int line = 0);
    /// Parses YAML text; throws ContentError with the line of a syntax error.
    static DataNode Parse(std::string_view text, std::string fileName);
    static DataNode ParseFile(const std::string& path, const std::string& shownName);

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const { return _scalar; }
    const std::vector<DataNode>& Items() const { return _items; }
    std::vector<DataNode>& Items() { return _items; }
    const std::vector<std::pair<std::string, DataNode>>& Entries() const { return _entries; }
    std::vector<std::pair<std::string, DataNode>>& Entries() { return _entries; }
    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    /// Adds or replaces an entry of a map.
    DataNode& Set(std::string key, DataNode value);
    void Append(DataNode value) { _items.push_back(std::move(value)); }
    bool Remove(std::string_view key);

    /// Where this node was written: "file:line".
    std::string Where() const;
    const std::string& File() const;
    int Line() const { return _line; }
    void SetOrigin(std::shared_ptr<const std::string> file, int line) {
        _file = std::move(file);
        _line = line;
    }
    const std::shared_ptr<const std::string>& FilePtr() const { return _file; }

    /// The map `overrides` laid over this one: maps merge key by key, everything else is replaced.
    void MergeFrom(const DataNode& overrides);
    /// Single-line YAML-ish text, for the driver and for messages.
    std::string ToText() const;

private:
    Kind _kind = Kind::Null;
    std::string _scalar;
    std::vector<DataNode> _items;
    std::vector<std::pair<std::string, DataNode>> _entries;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

/// A mistake in content, with the place it was made and what was expected there.
class ContentError : public std::runtime_error {
public:
    ContentError(const DataNode& at, const std::string& what)
        : std::runtime_error(at.Where() + ": " + what) {}
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};
