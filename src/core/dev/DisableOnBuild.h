#pragma once
// Development-only things: switches its object off at creation unless the app runs with the
// development buttons (--dev) or `ignoreBuildDisable` keeps it.
#include "platform/App.h"
#include "platform/SceneComponent.h"
#include "platform/SceneObject.h"

class DisableOnBuild : public SceneComponent {
public:
    static void Describe(Type<DisableOnBuild>& type) { type.FIELD(ignoreBuildDisable); }

    bool ignoreBuildDisable = false;

private:
    void OnCreate() override {
        if (!ignoreBuildDisable && !Application::devMode) Object().SetActive(false);
    }
};
