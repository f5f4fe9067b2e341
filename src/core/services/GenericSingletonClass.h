#pragma once
// The persistent variant of a scene service: the first T to be created is kept across scene loads for
// the whole life of the app, and every later T, arriving with a newly loaded scene, removes its whole
// object at creation.
#include <string>

#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneComponent.h"

template <class T>
class GenericSingletonClass : public SceneComponent {
public:
    /// Services declare `type.Base<GenericSingletonClass<T>>()` first, so a new app starts afresh.
    static void Describe(Type<GenericSingletonClass>& type) { type.FIELD(instance); }

    /// The first T in the open scenes, or a new one.
    static T* Instance();

protected:
    /// Services that override this call it first.
    void OnCreate() override {
        if (!instance) {
            instance = static_cast<T*>(this);
            Object().KeepAcrossLoads();
        } else if (instance.Get() != this) {
            Object().Destroy();
        }
    }

private:
    static inline Ref<T> instance;
};

template <class T>
T* GenericSingletonClass<T>::Instance() {
    if (!instance) {
        for (Scene* scene : Scenes::Open()) {
            for (const auto& root : scene->Roots())
                if (T* t = root->template GetComponentInChildren<T>()) {
                    instance = t;
                    break;
                }
            if (instance) break;
        }
    }
    if (!instance) {
        const TypeInfo* t = TypeOf<T>();
        std::vector<Scene*> open = Scenes::Open();
        Scene* scene = open.empty() ? Scenes::Create("(singletons)") : open.front();
        SceneObject* holder = scene->CreateObject(t ? t->name : std::string("service"));
        holder->template AddComponent<T>();  // its OnCreate records it and keeps it
        if (!instance) instance = holder->template GetComponent<T>();
    }
    return instance.Get();
}
