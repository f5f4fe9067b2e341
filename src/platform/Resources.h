#pragma once
// Assets by path: data assets (content/data/<path>.yaml), templates (content/templates/<path>.yaml)
// and whatever other kinds register a loader (sprites, sounds, rigs ...). An asset is loaded once and
// lives as long as the app; fields refer to assets with plain pointers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/DataNode.h"
#include "platform/Type.h"

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& AssetPath() const { return _path; }

private:
    friend class ResourceCache;
    std::string _path;
};

/// An authored data asset: a described type whose fields are read from content/data/<path>.yaml,
/// a map with `type:` naming the registered type and its fields beside it.
class DataAsset : public Asset {
public:
    static void Describe(Type<DataAsset>&) {}
};

/// An object tree to copy into scenes: content/templates/<path>.yaml, templates inside expanded.
class Template : public Asset {
public:
    const DataNode& Data() const { return _data; }
    explicit Template(DataNode data) : _data(std::move(data)) {}

private:
    DataNode _data;
};

namespace Resources {
/// Loads the asset of kind T at `path`, or throws ContentError naming what is missing.
template <class T>
T* Load(std::string_view path);
/// Like Load but null (and nothing logged) when there is no such asset.
template <class T>
T* TryLoad(std::string_view path);

using Loader = std::function<std::unique_ptr<Asset>(std::string_view path)>;
/// Teaches the cache a kind of asset. `kind` is the folder under content/ or the baked folder.
void AddLoader(const std::string& typeName, Loader loader);
Asset* LoadAny(const std::string& typeName, std::string_view path);
Asset* TryLoadAny(const std::string& typeName, std::string_view path);
/// Every path of a kind that the content holds, for the content check.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

/// The folder holding the sources of content, and the folder of baked assets.
const std::string& ContentRoot();
const std::string& BakedRoot();
void SetRoots(std::string content, std::string baked);
/// Drops one cached asset, for assets made at run time and released again (a runtime atlas's sprites).
/// Pointers to it dangle afterwards: only for assets whose users look them up again. False when the
/// cache did not hold it.
bool Forget(const std::string& typeName, std::string_view path);
/// Drops every cached asset; the app does this when it ends.
void Clear();
}  // namespace Resources

namespace resources_detail {
template <class T>
std::string KindOf() {
    if constexpr (std::is_same_v<T, Template>)
        return "Template";
    else {
        const TypeInfo* t = TypeOf<T>();
        if (!t) throw std::logic_error("asset type used before it was registered");
        return t->name;
    }
}
}  // namespace resources_detail

template <class T>
T* Resources::Load(std::string_view path) {
    return static_cast<T*>(LoadAny(resources_detail::KindOf<T>(), path));
}
template <class T>
T* Resources::TryLoad(std::string_view path) {
    return static_cast<T*>(TryLoadAny(resources_detail::KindOf<T>(), path));
}

/// Registers a data asset type: Resources::Load<T>("levels/level01") reads content/data/levels/level01.yaml.
template <class T>
TypeInfo& RegisterDataAsset(std::string name);

/// Asset pointers in content are their paths.
template <class T>
requires std::is_base_of_v<Asset, T>
struct Codec<T*> {
    static constexpr const char* Name = "asset";
    static void Load(T** dst, const DataNode& n, LoadContext&) {
        if (n.IsNull() || (n.IsScalar() && (n.Text().empty() || n.Text() == "null"))) {
            *dst = nullptr;
            return;
        }
        if (!n.IsScalar()) codec::Expected(n, "the path of an asset");
        try {
            *dst = Resources::Load<T>(n.Text());
        } catch (const ContentError& e) {
            throw ContentError(n, e.what());
        }
    }
    static void Copy(T** dst, T* const* src, CopyContext&) { *dst = *src; }
    static std::string Text(T* const* v) { return *v ? (*v)->AssetPath() : "null"; }
    static bool Empty(T* const* v) { return *v == nullptr; }
};

template <class T>
TypeInfo& RegisterDataAsset(std::string name) {
    static_assert(std::is_base_of_v<DataAsset, T>);
    TypeInfo& info = TypeRegistry::Add(name);
    TypeSlot<T>::info = &info;
    info.isAsset = true;
    info.createValue = [] { return static_cast<void*>(new T()); };
    info.destroyValue = [](void* p) { delete static_cast<T*>(p); };
    Type<T> type(info);
    T::Describe(type);
    Resources::AddLoader(name, [&info](std::string_view path) -> std::unique_ptr<Asset> {
        std::string file = Resources::ContentRoot() + "/data/" + std::string(path) + ".yaml";
        DataNode node = DataNode::ParseFile(file, "data/" + std::string(path) + ".yaml");
        if (const DataNode* type = node.Find("type"); !type || type->Text() != info.name)
            throw ContentError(node, "expected 'type: " + info.name + "'");
        auto asset = std::make_unique<T>();
        DataNode fields = node;
        fields.Remove("type");
        LoadContext ctx;
        info.LoadFields(asset.get(), fields, ctx);
        ctx.RunDeferred();
        info.CheckRequired(asset.get(), fields, "data/" + std::string(path));
        return asset;
    });
    return info;
}
