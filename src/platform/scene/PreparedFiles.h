#pragma once
// Content files parsed ahead on a load's worker thread, which DataNode::ParseFile reads first.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/DataNode.h"

/// Files parsed ahead, by their full path; any thread may read them. A scene's build forgets them
/// once it is done, so that they hold no memory longer than the load.
namespace PreparedFiles {
void Add(const std::string& path, DataNode data);
std::optional<DataNode> Find(const std::string& path);
void Forget();
size_t Count();
}  // namespace PreparedFiles
