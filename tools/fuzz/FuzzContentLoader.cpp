// Feeds arbitrary bytes to the content reader as a level or template file would reach it: parsed into
// data nodes, then walked the way the scene builder walks them (looking keys up, laying one object
// over another as a template's overrides are laid over it, and writing the result out for messages).
// A content mistake must come out as a ContentError and nothing else.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DataNode.h"

namespace {
void Walk(const DataNode& node) {
    (void)node.Where();
    if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            if (node.Find(key) == nullptr) __builtin_trap();  // every key must be found again
            Walk(value);
        }
    } else if (node.IsList()) {
        for (const auto& item : node.Items()) Walk(item);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        DataNode node = DataNode::Parse(text, "levels/fuzzed.yaml");
        Walk(node);
        (void)node.ToText();
        DataNode merged = DataNode::Map();
        merged.MergeFrom(node);
        merged.MergeFrom(node);
        Walk(merged);
        if (node.IsMap() && node.Find("children")) merged.Remove("children");
    } catch (const ContentError&) {
    }
    return 0;
}
