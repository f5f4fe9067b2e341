#pragma once
// An object in a scene: a node of the hierarchy with a transform, tags, a layer and components.
// Positions are world units; z is depth (the camera looks along +z at the plane z = 0). Rotations are
// Euler angles in degrees; 2D code uses z.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Type.h"

class SceneComponent;
class Scene;
class Template;

class SceneObject : public Referable {
public:
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    /// "/Root/Child/Grandchild".
    std::string Path() const;
    Scene* GetScene() const { return _scene; }

    // ---- hierarchy
    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws std::out_of_range beyond the children.
    SceneObject* Child(int index) const { return _children.at(static_cast<size_t>(index)).get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int SiblingIndex() const;
    /// Moves this object under `parent` (null: a root of its scene), keeping its world placement or not.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// The descendant at the relative path "Child/Grandchild", active or not.
    SceneObject* Find(std::string_view path) const;
    /// A new empty child.
    SceneObject* CreateChild(std::string name);
    /// Puts this object into the scene that is kept across scene loads.
    void KeepAcrossLoads();

    // ---- activity
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // ---- transform
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalEuler() const { return _localEuler; }
    void SetLocalEuler(Vec3 degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// World rotation as Euler degrees (exact for rotations about z, which is all 2D code uses).
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);
    /// World scale, ignoring rotation.
    Vec3 LossyScale() const;
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 Right() const { return glm::normalize(TransformDirection({1, 0, 0})); }
    Vec3 Up() const { return glm::normalize(TransformDirection({0, 1, 0})); }
    /// Rises whenever this object's world placement changes, so followers can tell.
    uint32_t TransformVersion() const;

    // ---- tags and layer
    bool HasTag(std::string_view tag) const;
    void AddTag(std::string_view tag);
    void RemoveTag(std::string_view tag);
    const std::vector<std::string>& Tags() const { return _tags; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // ---- components
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object and below, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeSelf) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    SceneComponent* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return _components; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(*RequireType<T>()));
    }
    SceneComponent* AddComponent(const TypeInfo& type);

    /// Calls the declared action `method` on every component that has one; false when none has.
    template <class... A>
    bool SendMessage(std::string_view method, const A&... args) {
        std::vector<DataNode> nodes{DataNode::Scalar(CodecFor<A>().text(&args))...};
        return SendMessageWith(method, nodes);
    }
    bool SendMessageWith(std::string_view method, std::span<const DataNode> args);

    /// Destroys this object and everything below at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }

    /// A copy of this object and everything below it, with references inside the copy pointing into it.
    SceneObject* Clone(SceneObject* parent) const;

private:
    friend class Scene;
    friend class SceneWorld;
    friend class SceneBuilder;
    friend class SceneComponent;
    SceneObject(std::string name, Scene* scene);

    template <class T>
    static const TypeInfo* RequireType() {
        const TypeInfo* t = TypeOf<T>();
        if (!t) throw std::logic_error("component type used before it was registered");
        return t;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeSelf) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }
    void MarkDirty();
    void UpdateActivity();
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<SceneComponent>> _components;
    std::vector<std::string> _tags;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _built = false;  // false while its scene is still being assembled

    Vec3 _localPosition{0};
    Vec3 _localEuler{0};
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    mutable bool _dirty = true;
    uint32_t _version = 0;
};

/// Finds components of a type over every open scene (defined in Scene.h).
template <class T>
T* FindAnyOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindAllOfType(bool includeInactive = false);
