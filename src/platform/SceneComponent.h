#pragma once
// The base of every behaviour. A component belongs to one SceneObject, which owns it; everything else
// holds a Ref. Override only the callbacks you need: only components whose type overrides a frame
// callback are visited for it.
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/Type.h"

class SceneObject;
class Collider2D;
struct Contact2D;
class TriggerVolume;

class SceneComponent : public Referable {
public:
    static void Describe(Type<SceneComponent>&) {}

    SceneObject& Object() const { return *_object; }
    const TypeInfo& GetType() const { return *_type; }
    /// "/Root/Child:Type", for messages.
    std::string Path() const;

    /// The component's own switch; it runs only while enabled and its object is active in the hierarchy.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActive() const;

    // Shortcuts to the object.
    template <class T>
    T* GetComponent() const;
    bool HasTag(std::string_view tag) const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    /// Runs `routine` to its first wait; nothing when this component is not active.
    RoutineHandle StartRoutine(ResumableRoutine routine);
    void StopRoutine(RoutineHandle& handle);
    /// Stops the routine `handle` names, if any, and starts `routine` in its place.
    void Restart(RoutineHandle& handle, ResumableRoutine routine) {
        StopRoutine(handle);
        handle = StartRoutine(std::move(routine));
    }
    void StopAllRoutines();
    /// Calls the declared action `action` after `seconds` of game time, even if the object is inactive
    /// by then; it dies with the component.
    void CallLater(std::string_view action, float seconds);
    /// Calls the declared action `action` now; false when this type has none by that name.
    bool Call(std::string_view action, std::span<const DataNode> args = {});

    virtual ~SceneComponent();

protected:
    SceneComponent() = default;

    // Lifetime. OnCreate runs once, when the object is first active; OnStart before the first frame.
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Frame callbacks. Inside OnPhysicsStep the frame time reads as the step's length (0.02 s).
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnPhysicsStep();

    // Physics, after each step. Contacts are solid colliders; overlaps are triggers.
    virtual void OnContactBegin(const Contact2D&) {}
    virtual void OnContactStay(const Contact2D&) {}
    virtual void OnContactEnd(const Contact2D&) {}
    virtual void OnOverlapBegin(Collider2D&) {}
    virtual void OnOverlapStay(Collider2D&) {}
    virtual void OnOverlapEnd(Collider2D&) {}
    virtual void OnVolumeEnter(TriggerVolume&) {}

    // The app and the cameras.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    /// A renderer on this object came into some camera's sight, or left the sight of every camera.
    /// Looked at once a frame, after drawing; the first look at a renderer tells which of the two
    /// holds. Every component of an active object hears it, switched on or off.
    virtual void OnShown();
    virtual void OnHidden();

private:
    friend class SceneObject;
    friend class SceneWorld;
    friend class ComponentCallbacks;
    friend class ComponentList;
    friend class SceneBuilder;
    friend class PhysicsSystem;     // tells contacts and overlaps
    friend class VisibilitySystem;  // tells what comes into sight and leaves it

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;  // between OnEnabled and OnDisabled
    int _slots[3] = {-1, -1, -1};
};

/// Registers a component type under `name` and runs its declaration.
template <class T>
TypeInfo& RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<SceneComponent, T>);
    TypeInfo& info = TypeRegistry::Add(std::move(name));
    TypeSlot<T>::info = &info;
    info.isComponent = true;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.createComponent = [] { return static_cast<SceneComponent*>(new T()); };
    info.fromComponent = [](SceneComponent* c) -> void* { return static_cast<T*>(c); };
    info.toComponent = [](void* p) -> SceneComponent* { return static_cast<T*>(p); };
    info.isInstance = [](const SceneComponent* c) { return dynamic_cast<const T*>(c) != nullptr; };
    Type<T> type(info);
    T::Describe(type);
    return info;
}

#include "platform/SceneObject.h"

template <class T>
T* SceneComponent::GetComponent() const {
    return _object->GetComponent<T>();
}

// ---- references in content ------------------------------------------------------------------------

namespace scene_refs {
/// The object `path` names, seen from `from`: "/Root/Child" from the scene's roots, "Child/Sub" below
/// `from`, "." itself, ".." its parent. Null when there is none.
SceneObject* Follow(SceneObject* from, Scene* scene, std::string_view path);
}  // namespace scene_refs

template <class T>
struct Codec<Ref<T>> {
    static constexpr const char* Name = "reference";
    static void Load(Ref<T>* dst, const DataNode& n, LoadContext& ctx) {
        if (n.IsNull() || (n.IsScalar() && (n.Text().empty() || n.Text() == "null"))) {
            dst->Reset();
            return;
        }
        if (!n.IsScalar()) codec::Expected(n, "the path of an object");
        SceneObject* from = ctx.object;
        Scene* scene = ctx.scene;
        std::string path = n.Text();
        DataNode where = n;
        ctx.Defer([dst, from, scene, path, where] {
            SceneObject* target = scene_refs::Follow(from, scene, path);
            if (!target) throw ContentError(where, "no object at '" + path + "'");
            if constexpr (std::is_same_v<T, SceneObject>) {
                *dst = target;
            } else {
                T* c = target->template GetComponent<T>();
                if (!c) {
                    const TypeInfo* t = TypeOf<T>();
                    throw ContentError(where,
                                       fmt::format("the object at '{}' has no {}", path,
                                                   t ? t->name : std::string("component of that type")));
                }
                *dst = c;
            }
        });
    }
    static void Copy(Ref<T>* dst, const Ref<T>* src, CopyContext& ctx) {
        if (Referable* copy = ctx.CopyOf(src->Id()))
            *dst = static_cast<T*>(copy);
        else
            *dst = *src;
    }
    static std::string Text(const Ref<T>* v);
    static bool Empty(const Ref<T>* v) { return !*v; }
};

template <class T>
std::string Codec<Ref<T>>::Text(const Ref<T>* v) {
    T* t = v->Get();
    return t ? t->Path() : "null";
}
