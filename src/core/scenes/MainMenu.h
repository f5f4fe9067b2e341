#pragma once
// The boot scene's starter: reads the first-run flag and moves on to the main scene, or on the very
// first launch to the intro cinematic, which goes on to the main scene by itself.
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class LevelData;
class Loader;
class SceneLoadOperation;

class MainMenu : public SceneComponent {
public:
    static void Describe(Type<MainMenu>& type);

    /// Opens the main scene with the hub's main screen as the one to show; the first launch opens the
    /// intro scene (IntroCinematic) instead, when there is one.
    void StartGame();

    LevelData* StartLevel = nullptr;
    std::string IntroCinematic;
    std::string SceneToLoad;
    std::shared_ptr<SceneLoadOperation> _load;
    Ref<Loader> _loader;

private:
    void OnCreate() override;
    void OnStart() override { StartGame(); }
};
