#pragma once
// The way back to the development start menu from any development scene: a corner button on a canvas
// of its own that stays across scene loads and hides while the menu itself (or the game's main scene)
// is open. One exists at a time; a second (the menu opened again) removes itself.
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class DevSceneReturn : public SceneComponent {
public:
    static void Describe(Type<DevSceneReturn>& type);

    /// Opens the menu in place of every open scene.
    void Return();

    std::string menuScene = "dev/StartScene";
    /// Scenes with their own way around, where the button hides.
    std::vector<std::string> hiddenIn{"dev/StartScene", "CharacterSelect"};
    Ref<SceneObject> button;  // shown only away from the menu
    static inline Ref<DevSceneReturn> kept;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
};
