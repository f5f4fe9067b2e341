/*
 * Finds the content folders and keeps one loaded copy of each asset, keyed by kind and path.
 * LoadAny answers from the cache or loads: templates by itself, other kinds through their
 * registered loader. An asset is stored only once it has loaded, so a failure is tried again at
 * the next request. The cache owns the assets and hands out plain pointers, which Forget and Clear
 * leave dangling. No lock guards it, so a background load works from copies of its lists and
 * returns assets through Adopt.
 */
#include "platform/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/Log.h"
#include "platform/scene/Prefetch.h"

namespace fs = std::filesystem;

class ResourceCache {
public:
    std::map<std::string, Resources::Loader> loaders;
    std::set<std::string> anyThread;  // kinds whose loaders may run on a load's worker thread
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Asset>> assets;
    std::string content, baked;

    static ResourceCache& Get() {
        // Built on first use, so loaders can be registered during static initialisation, whatever
        // the order of the files.
        static ResourceCache cache;
        return cache;
    }
    static void SetPath(Asset& a, std::string path) { a._path = std::move(path); }
};

namespace {
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Compares whole parts: 'a/../b' is refused while 'a..b' passes. A path ending in a slash
    // gives one last empty part, hence the <= in the condition.
    for (size_t at = 0; at <= path.size();) {
        size_t slash = path.find('/', at);
        std::string_view part =
            path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    return true;
}

void FindRoots() {
    auto& cache = ResourceCache::Get();
    // Roots given through SetRoots, or found earlier, are kept.
    if (!cache.content.empty()) return;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path dir = ec ? fs::current_path() : exe.parent_path();
    cache.baked = (dir / "baked").string();
    // The nearest folder wins: for a program in /game/build this tries /game/build/content,
    // /game/content and then /content.
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        if (fs::exists(p / "content" / "project.yaml")) {
            cache.content = (p / "content").string();
            break;
        }
        // The parent of the file system's root is the root itself, so without this the loop would
        // not end.
        if (p == p.parent_path()) break;
    }
    // Leaves the root non-empty, so the search is not repeated on the next call.
    if (cache.content.empty()) cache.content = (fs::current_path() / "content").string();
}
}  // namespace

namespace Resources {
void AddLoader(const std::string& typeName, Loader loader) {
    ResourceCache::Get().loaders[typeName] = std::move(loader);
}

Asset* TryLoadAny(const std::string& typeName, std::string_view path) {
    try {
        return LoadAny(typeName, path);
    } catch (const ContentError&) {
        // Only content errors become null; other exceptions pass through to the caller.
        return nullptr;
    }
}

Asset* LoadAny(const std::string& typeName, std::string_view path) {
    auto& cache = ResourceCache::Get();
    auto key = std::make_pair(typeName, std::string(path));
    if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second.get();
    if (!SafePath(path)) throw ContentError("'" + std::string(path) + "' is not a path inside the content");
    std::unique_ptr<Asset> asset;
    if (typeName == "Template") {
        std::string file = ContentRoot() + "/templates/" + std::string(path) + ".yaml";
        if (!fs::exists(file)) throw ContentError("there is no template '" + std::string(path) + "'");
        asset =
            std::make_unique<Template>(DataNode::ParseFile(file, "templates/" + std::string(path) + ".yaml"));
    } else {
        auto loader = cache.loaders.find(typeName);
        if (loader == cache.loaders.end()) throw ContentError("no way to load assets of kind " + typeName);
        std::string file = ContentRoot() + "/data/" + std::string(path) + ".yaml";
        asset = loader->second(path);
        // A loader may report a missing asset by returning null, which becomes a content error
        // here.
        if (!asset) throw ContentError("there is no " + typeName + " '" + std::string(path) + "'");
    }
    // Set before the asset is handed out, so a caller sees it with its path.
    ResourceCache::SetPath(*asset, std::string(path));
    Asset* raw = asset.get();
    cache.assets[key] = std::move(asset);
    return raw;
}

bool Forget(const std::string& typeName, std::string_view path) {
    return ResourceCache::Get().assets.erase(std::make_pair(typeName, std::string(path))) > 0;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    fs::path root = fs::path(ContentRoot()) / folder;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != extension) continue;
        fs::path rel = fs::relative(e.path(), root);
        // Gives the form that LoadAny takes: data/levels/level01.yaml listed from "data" becomes
        // "levels/level01". The extension to look for includes its dot.
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no defined order; sorting gives the same list on each machine.
    std::sort(out.begin(), out.end());
    return out;
}

const std::string& ContentRoot() {
    FindRoots();
    return ResourceCache::Get().content;
}
const std::string& BakedRoot() {
    FindRoots();
    return ResourceCache::Get().baked;
}
void SetRoots(std::string content, std::string baked) {
    auto& cache = ResourceCache::Get();
    // Assets already cached stay as they are. An empty content root starts the search again at the
    // next use, which replaces both roots.
    cache.content = std::move(content);
    cache.baked = std::move(baked);
}
void Clear() {
    ResourceCache::Get().assets.clear();
    // Files parsed ahead go too, since DataNode::ParseFile would otherwise serve their old
    // contents.
    PreparedFiles::Forget();
}

void MayLoadOnAnyThread(const std::string& kind) { ResourceCache::Get().anyThread.insert(kind); }

std::set<std::pair<std::string, std::string>> HeldAssets() {
    std::set<std::pair<std::string, std::string>> held;
    for (const auto& [key, asset] : ResourceCache::Get().assets) held.insert(key);
    return held;
}

std::vector<std::pair<std::string, Loader>> AnyThreadLoaders() {
    auto& cache = ResourceCache::Get();
    std::vector<std::pair<std::string, Loader>> out;
    // A marked kind without a loader is passed over, so marking a kind and adding its loader may
    // happen in either order.
    for (const auto& kind : cache.anyThread)
        if (auto it = cache.loaders.find(kind); it != cache.loaders.end()) out.emplace_back(kind, it->second);
    return out;
}

void Adopt(const std::string& kind, const std::string& path, std::unique_ptr<Asset> asset) {
    auto& cache = ResourceCache::Get();
    auto key = std::make_pair(kind, path);
    // The asset already held wins, since pointers to it may be in use; the late one is destroyed
    // on return.
    if (!asset || cache.assets.count(key)) return;
    ResourceCache::SetPath(*asset, path);
    cache.assets[key] = std::move(asset);
}
}  // namespace Resources
