#pragma once
// Reading ahead for a scene that loads in the background, so that the frame that builds it does not
// have to: on the load's worker thread, after the scene's own parse, the templates it reaches become
// template assets, the data files it names are parsed, and the assets of kinds whose loaders may run
// on any thread (the sounds) are loaded. The parsed data files wait in a store that
// DataNode::ParseFile reads first; the assets are taken into the cache on the game thread.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataNode.h"
#include "platform/Resources.h"
#include "platform/scene/PreparedFiles.h"

namespace Resources {
/// Lets the loader of `kind` run on a load's worker thread: it reads only its own files and touches no
/// other asset. For a path that is not of its kind it returns null or throws; either is passed over.
void MayLoadOnAnyThread(const std::string& kind);
/// On the game thread: what the cache holds, and the loaders that may run elsewhere.
std::set<std::pair<std::string, std::string>> HeldAssets();
std::vector<std::pair<std::string, Loader>> AnyThreadLoaders();
/// On the game thread: into the cache, unless it came to hold that asset meanwhile.
void Adopt(const std::string& kind, const std::string& path, std::unique_ptr<Asset> asset);
}  // namespace Resources

class Prefetch {
public:
    /// On the game thread.
    Prefetch();
    /// On the load's thread: reads ahead what `content` names, and what that names in turn. Broken
    /// content is left to the game thread's own load, which reports it where it is.
    void Read(const DataNode& content);
    /// On the game thread, once Read has returned: the loaded assets into the cache.
    void Adopt();

private:
    void Walk(const DataNode& node);
    void Name(const std::string& text);
    void FollowTemplate(const std::string& path);
    void ParseData(const std::string& file, const std::string& shown);

    std::string _content;
    std::set<std::pair<std::string, std::string>> _held;  // kind, path
    std::vector<std::pair<std::string, Resources::Loader>> _loaders;
    std::set<std::string> _followed;
    std::vector<std::pair<std::pair<std::string, std::string>, std::unique_ptr<Asset>>> _assets;
};
