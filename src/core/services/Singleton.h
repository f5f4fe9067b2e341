#pragma once
// The base of a scene service with one reachable instance per type: Singleton<T>::Instance() finds the
// active T in the open scenes, or makes one (kept across loads, with only its constructor defaults)
// when there is none. A made one gives way to the first T a scene brings later, and is removed.
//
// Once an instance is destroyed (its scene replaced, or the app quitting) the type is closed and
// Instance() returns null with a warning, so teardown code never makes a fresh service. A T created
// later, by a newly loaded scene, opens it again: the service is not gone for good with its first
// scene. Callers must expect null.
//
// A service declares `type.Base<Singleton<T>>()` first in its Describe, so that a new app starts the
// type afresh, like every declared static.
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneComponent.h"

template <class T>
class Singleton : public SceneComponent {
public:
    static void Describe(Type<Singleton>& type) {
        type.FIELD(_instance).FIELD(applicationIsQuitting).FIELD(_alive).FIELD(_made);
    }

    static T* Instance();

    /// Whether Instance() refuses; read without the lock.
    static bool IsClosed() { return applicationIsQuitting; }

protected:
    // Counting in the constructor and destructor rather than in OnCreate and OnDestroyed keeps the
    // bookkeeping out of reach of services that override those callbacks.
    Singleton() {
        ++_alive;
        applicationIsQuitting = false;
    }
    /// Closes the type for the rest of the quit. Services that override this call it first.
    void OnAppQuit() override {
        applicationIsQuitting = true;
        _instance.Reset();
    }
    ~Singleton() override {
        if (_instance.Id() == Id()) _instance.Reset();
        if (--_alive <= 0) {
            _alive = 0;
            applicationIsQuitting = true;
        }
    }

private:
    static std::vector<T*> FindActive();
    static std::string TypeName();

    static inline Ref<T> _instance;
    static inline std::recursive_mutex _lock;  // recursive: a created T may reach Instance() from OnCreate
    static inline bool applicationIsQuitting = false;
    static inline int _alive = 0;      // instances constructed and not yet destroyed
    static inline bool _made = false;  // _instance was made by Instance(), not found in a scene
};

template <class T>
std::string Singleton<T>::TypeName() {
    const TypeInfo* t = TypeOf<T>();
    return t ? t->name : std::string("service");
}

template <class T>
std::vector<T*> Singleton<T>::FindActive() {
    std::vector<T*> found;
    for (Scene* scene : Scenes::Open())
        for (const auto& root : scene->Roots())
            for (T* t : root->template GetComponentsInChildren<T>())
                if (t->IsActive() && !t->Object().IsDestroying()) found.push_back(t);
    return found;
}

template <class T>
T* Singleton<T>::Instance() {
    if (applicationIsQuitting) {
        Log::Warning(
            "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
            "returning null.",
            TypeName());
        return nullptr;
    }
    std::lock_guard guard(_lock);
    if (T* t = _instance.Get()) {
        if (!_made || _alive <= 1) return t;
        // A made instance stands in only until a scene brings its own: that one has the scene's
        // fields and references, and everything reaching the service must meet it, not the stand-in.
        for (T* own : FindActive())
            if (own != t) {
                _instance = own;
                _made = false;
                t->Object().Destroy();
                return own;
            }
        return t;
    }

    std::vector<T*> active = FindActive();
    _instance = active.empty() ? nullptr : active.front();
    _made = false;
    if (active.size() >= 2) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
        return _instance.Get();
    }
    if (T* t = _instance.Get()) {
        Log::Info("[Singleton] Using instance already created: {}", t->Object().Name());
        return t;
    }
    std::vector<Scene*> open = Scenes::Open();
    Scene* scene = open.empty() ? Scenes::Create("(singletons)") : open.front();
    SceneObject* holder = scene->CreateObject("(singleton) " + TypeName());
    holder->KeepAcrossLoads();
    _instance = holder->template AddComponent<T>();
    _made = true;
    return _instance.Get();
}
