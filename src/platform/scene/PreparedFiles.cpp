/*
 * Keeps parsed files in one map behind one mutex, which each function holds throughout, so a
 * worker can add files while another thread looks some up.
 */
#include "platform/scene/PreparedFiles.h"

#include <map>
#include <mutex>
#include <utility>

namespace {
std::mutex g_mutex;
std::map<std::string, DataNode>& Store() {
    static std::map<std::string, DataNode> store;
    return store;
}
}  // namespace

namespace PreparedFiles {
void Add(const std::string& path, DataNode data) {
    std::lock_guard lock(g_mutex);
    Store().insert_or_assign(path, std::move(data));
}

std::optional<DataNode> Find(const std::string& path) {
    std::lock_guard lock(g_mutex);
    auto it = Store().find(path);
    if (it == Store().end()) return std::nullopt;
    // Returned as a copy, so the caller's result does not depend on the entry surviving Forget.
    return it->second;
}

void Forget() {
    std::lock_guard lock(g_mutex);
    Store().clear();
}

size_t Count() {
    std::lock_guard lock(g_mutex);
    return Store().size();
}
}  // namespace PreparedFiles
