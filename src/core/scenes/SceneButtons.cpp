/*
 * Both actions save first and then start a background load whose handle is not kept, so nothing
 * here holds back or follows the scene's opening.
 */
#include "core/scenes/SceneButtons.h"

#include "core/save/SaveLoad.h"
#include "platform/Scene.h"

void SceneButtons::Describe(Type<SceneButtons>& type) {
    type.FIELD(gameplayScene).FIELD(debugScene).FIELD(emptyScene).ACTION(LoadGameplay).ACTION(LoadDebugScene);
}

void SceneButtons::LoadGameplay() {
    SaveLoad::Save();
    Scenes::LoadInBackground(gameplayScene, SceneLoadMode::Replace);
}

void SceneButtons::LoadDebugScene() {
    SaveLoad::Save();
    Scenes::LoadInBackground(debugScene, SceneLoadMode::Replace);
}
