/*
 * Puts the destination and header texts into statics, then replaces the open scenes with the one
 * named by LoadingScene. The statics must be set before that load starts, since they carry the
 * request across the switch.
 */
#include "core/scenes/SceneLoader.h"

#include "platform/Scene.h"
#include "platform/Time.h"

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Base<GenericSingletonClass<SceneLoader>>();
    type.FIELD(SceneNameToLoad).FIELD(LoadingScene).FIELD(levelHeader).FIELD(subText).FIELD(useHeader);
    type.ACTION(Load_NewScene).ACTION(LoadNewSceneNow).ACTION(LoadLoader);
    type.Action("LoadNewScene", [](auto*) {
        return static_cast<void (SceneLoader::*)(const std::string&, const std::string&, const std::string&)>(
            &SceneLoader::LoadNewScene);
    });
}

void SceneLoader::Load_NewScene(const std::string& name) {
    Time::timeScale = 1;
    SceneNameToLoad = name;
    // LoadLoader is reached through its name as text, so renaming the method means changing this
    // string too.
    CallLater("LoadLoader", 0.5f);
}

// Fills in the header first and leaves the destination, time scale and delay to Load_NewScene,
// which does not touch useHeader.
void SceneLoader::LoadNewScene(const std::string& name, const std::string& header, const std::string& sub) {
    useHeader = true;
    levelHeader = header;
    subText = sub;
    Load_NewScene(name);
}

void SceneLoader::LoadNewSceneNow(const std::string& name) {
    useHeader = false;
    SceneNameToLoad = name;
    Scenes::LoadInBackground(LoadingScene, SceneLoadMode::Replace);
}

void SceneLoader::LoadLoader() { Scenes::LoadInBackground(LoadingScene, SceneLoadMode::Replace); }
