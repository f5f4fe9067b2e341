#pragma once
// Scenes: trees of objects built from content/scenes/<name>.yaml, opened alone or added to the open
// ones, in the background when asked, and held back from activation until released.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"

class SceneObject;
class Template;

class Scene {
public:
    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    /// The object at "/Root/Child" or "Root/Child", active or not.
    SceneObject* Find(std::string_view path) const;
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds a copy of `source` under `parent` (or as a root) at `position`, active as authored.
    SceneObject* Spawn(const Template& source, SceneObject* parent, Vec3 position);
    bool IsKeptAcrossLoads() const { return _kept; }
    bool IsUnloading() const { return _unloading; }

    ~Scene();

private:
    friend class SceneWorld;
    friend class SceneObject;
    friend class SceneBuilder;
    explicit Scene(std::string name) : _name(std::move(name)) {}

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _kept = false;
    bool _unloading = false;
};

enum class SceneLoadMode { Replace, Add };

/// A background load or unload in progress.
class SceneLoadOperation {
public:
    const std::string& SceneName() const { return _name; }
    /// True once the scene is open (or gone, for an unload). Never for a load that was abandoned.
    bool IsDone() const { return _done; }
    /// An unload of the scene came while it was still loading: it will never open.
    bool IsAbandoned() const { return _abandoned; }
    /// 0 to 1; a held load stops at 0.9 until activation is allowed.
    float Progress() const { return _progress; }
    /// While false a finished background load waits, built but not opened.
    bool allowActivation = true;
    /// The art it names is wanted (Texture::Want) rather than only read ahead: kept past the release,
    /// a few seconds after it opens, of what was not drawn since, for a scene that draws some of it
    /// only later on (a level's quest giver, shown when the first talk starts).
    bool wantArt = false;
    bool failed = false;
    Event<> completed;

private:
    friend class SceneWorld;
    std::string _name;
    bool _done = false;
    bool _abandoned = false;
    float _progress = 0;
};

namespace Scenes {
/// Opens `name` now, before this call returns; content errors are thrown as ContentError.
Scene* Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Replace);
/// Parses in the background; builds and opens it at the start of a later frame.
std::shared_ptr<SceneLoadOperation> LoadInBackground(std::string_view name, SceneLoadMode mode);
/// Destroys the scene's objects at the end of this frame. Background loads of that name still in
/// progress are abandoned: they never open and never report done.
std::shared_ptr<SceneLoadOperation> Unload(std::string_view name);
/// A new empty scene, added to the open ones.
Scene* Create(std::string_view name);
Scene* Find(std::string_view name);
std::vector<Scene*> Open();
/// Whether content/scenes/<name>.yaml exists.
bool Exists(std::string_view name);
}  // namespace Scenes

#include "platform/SceneObject.h"

template <class T>
T* FindAnyOfType(bool includeInactive) {
    for (Scene* s : Scenes::Open())
        for (const auto& root : s->Roots())
            if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindAllOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : Scenes::Open())
        for (const auto& root : s->Roots()) {
            auto found = root->template GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}
