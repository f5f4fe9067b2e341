#pragma once
// Switches a list of level objects on or off at start, and again at every run restart.
#include <vector>

#include "platform/SceneComponent.h"

class EnableDisableOnStart : public SceneComponent {
public:
    static void Describe(Type<EnableDisableOnStart>& type);

    /// Listens to the restart (never twice) and applies the list.
    void Init();
    void DisableAll();

    std::vector<Ref<SceneObject>> objects;
    bool EnableOnStart = false;  // the state given to every listed object

private:
    void OnStart() override { Init(); }
    void OnDisabled() override;
};
