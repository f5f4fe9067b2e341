/*
 * Turns YAML text into a tree of DataNode values that remember their file and line, so that errors
 * can point there. Parse has yaml-cpp read the text, and Convert copies the result within bounds
 * on depth and node count. ParseFile tries two shortcuts first: files prepared in the background,
 * and parses kept since ParsedFiles::Keep was turned on. The kept parses are shared between
 * threads under one lock. The remaining methods look up, change, merge and print a tree.
 */
#include "platform/DataNode.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/ParsedFiles.h"
#include "platform/scene/PreparedFiles.h"

DataNode DataNode::Scalar(std::string value, std::shared_ptr<const std::string> file, int line) {
    DataNode n;
    n._kind = Kind::Scalar;
    n._scalar = std::move(value);
    n.SetOrigin(std::move(file), line);
    return n;
}

DataNode DataNode::List(std::shared_ptr<const std::string> file, int line) {
    DataNode n;
    n._kind = Kind::List;
    n.SetOrigin(std::move(file), line);
    return n;
}

DataNode DataNode::Map(std::shared_ptr<const std::string> file, int line) {
    DataNode n;
    n._kind = Kind::Map;
    n.SetOrigin(std::move(file), line);
    return n;
}

namespace {
// Deeper than any object tree of ours; a bound keeps a file that nests without end (or an alias that
// holds itself) from exhausting the stack.
constexpr int kMaxDepth = 256;

struct ConvertLimits {
    const std::shared_ptr<const std::string>& file;
    // Without aliases a file cannot hold more nodes than it has bytes; aliases that repeat each other
    // could otherwise make a few lines expand into billions of nodes.
    size_t nodesLeft;
};

[[noreturn]] void Refuse(const YAML::Node& y, const ConvertLimits& limits, const std::string& why) {
    // The empty scalar serves only to hand the position to ContentError; yaml-cpp counts lines
    // from 0, ours start at 1.
    throw ContentError(DataNode::Scalar("", limits.file, y.Mark().line + 1), why);
}

DataNode Convert(const YAML::Node& y, ConvertLimits& limits, int depth) {
    if (depth > kMaxDepth) Refuse(y, limits, "nested too deeply (or an alias holds itself)");
    if (limits.nodesLeft == 0) Refuse(y, limits, "its aliases expand into far more data than the file holds");
    // The budget is shared by the whole conversion, since limits is passed by reference; a node
    // reached through two aliases is paid for twice.
    --limits.nodesLeft;
    const auto& file = limits.file;
    int line = y.Mark().line + 1;
    switch (y.Type()) {
        case YAML::NodeType::Scalar:
            return DataNode::Scalar(y.Scalar(), file, line);
        case YAML::NodeType::Sequence: {
            DataNode list = DataNode::List(file, line);
            for (const auto& item : y) list.Append(Convert(item, limits, depth + 1));
            return list;
        }
        case YAML::NodeType::Map: {
            DataNode map = DataNode::Map(file, line);
            for (const auto& kv : y) {
                std::string key = kv.first.Scalar();
                // A repeated key is an error reported at its second place, as Set would otherwise
                // silently replace the first value.
                if (map.Find(key))
                    throw ContentError(DataNode::Scalar(key, file, kv.first.Mark().line + 1),
                                       "the key '" + key + "' is written twice");
                map.Set(key, Convert(kv.second, limits, depth + 1));
            }
            return map;
        }
        default: {
            // An empty value, as in 'key:', ends up here and keeps its position.
            DataNode n;
            n.SetOrigin(file, line);
            return n;
        }
    }
}
}  // namespace

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        YAML::Node root = YAML::Load(std::string(text));
        // A text of 100 bytes may become 264 nodes; the 64 leaves room for very short files.
        ConvertLimits limits{file, 64 + 2 * text.size()};
        DataNode n = Convert(root, limits, 0);
        if (n.IsNull()) n.SetOrigin(file, 1);
        return n;
    } catch (const YAML::Exception& e) {
        throw ContentError(DataNode::Scalar("", file, e.mark.line + 1), "not valid YAML: " + e.msg);
    }
}

namespace {
// Parses kept by ParsedFiles::Keep, by path. Scenes are parsed on worker threads, hence the lock.
struct KeptParse {
    // text is the file's whole content when it was parsed, compared later to notice edits.
    std::string shownName, text;
    DataNode node;
};
struct KeptParses {
    std::mutex lock;
    bool on = false;
    std::unordered_map<std::string, KeptParse> files;
};
KeptParses& Kept() {
    static KeptParses kept;
    return kept;
}
}  // namespace

void ParsedFiles::Keep(bool keep) {
    KeptParses& kept = Kept();
    std::lock_guard<std::mutex> hold(kept.lock);
    kept.on = keep;
    if (!keep) kept.files.clear();
}

DataNode DataNode::ParseFile(const std::string& path, const std::string& shownName) {
    // A scene loading in the background may have parsed it ahead.
    if (auto prepared = PreparedFiles::Find(path)) return std::move(*prepared);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(shownName + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    KeptParses& kept = Kept();
    bool keep = false;
    {
        // Held for the lookup alone; parsing runs unlocked, so that worker threads don't wait for
        // each other. Two of them may parse the same file, and the later result stays.
        std::lock_guard<std::mutex> hold(kept.lock);
        keep = kept.on;
        auto it = kept.files.find(path);
        // The same text under the same name parses to the same nodes; a file written since is parsed anew.
        if (keep && it != kept.files.end() && it->second.shownName == shownName && it->second.text == text)
            return it->second.node;
    }
    if (!keep) return Parse(text, shownName);
    DataNode node = Parse(text, shownName);
    std::lock_guard<std::mutex> hold(kept.lock);
    kept.files.insert_or_assign(path, KeptParse{shownName, std::move(text), node});
    return node;
}

const DataNode* DataNode::Find(std::string_view key) const {
    for (const auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

DataNode* DataNode::Find(std::string_view key) {
    for (auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

DataNode& DataNode::Set(std::string key, DataNode value) {
    // A null node becomes a map with its first key, so a map can grow out of an empty value.
    if (_kind == Kind::Null) _kind = Kind::Map;
    // An existing key keeps its place in the order; only the value changes.
    if (DataNode* existing = Find(key)) return *existing = std::move(value);
    _entries.emplace_back(std::move(key), std::move(value));
    return _entries.back().second;
}

bool DataNode::Remove(std::string_view key) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->first == key) {
            _entries.erase(it);
            return true;
        }
    return false;
}

const std::string& DataNode::File() const {
    static const std::string unknown = "(content)";
    return _file ? *_file : unknown;
}

std::string DataNode::Where() const { return _line > 0 ? File() + ":" + std::to_string(_line) : File(); }

void DataNode::MergeFrom(const DataNode& overrides) {
    // Maps merge key by key at every depth: {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1,
    // b: {c: 2, d: 3}}. Anything else, lists included, is replaced whole, and then the node also
    // has the override's file and line.
    if (IsMap() && overrides.IsMap()) {
        for (const auto& [k, v] : overrides._entries) {
            if (DataNode* mine = Find(k))
                mine->MergeFrom(v);
            else
                _entries.emplace_back(k, v);
        }
        return;
    }
    *this = overrides;
}

std::string DataNode::ToText() const {
    switch (_kind) {
        case Kind::Null:
            return "null";
        case Kind::Scalar:
            // Scalars go out as they stand, without quotes, so the text need not parse back to the
            // same tree.
            return _scalar;
        case Kind::List: {
            std::string s = "[";
            for (size_t i = 0; i < _items.size(); ++i) s += (i ? ", " : "") + _items[i].ToText();
            return s + "]";
        }
        case Kind::Map: {
            std::string s = "{";
            for (size_t i = 0; i < _entries.size(); ++i)
                s += (i ? ", " : "") + _entries[i].first + ": " + _entries[i].second.ToText();
            return s + "}";
        }
    }
    return {};
}
