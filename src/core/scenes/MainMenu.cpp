#include "core/scenes/MainMenu.h"

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/Loader.h"
#include "platform/Scene.h"

void MainMenu::Describe(Type<MainMenu>& type) {
    type.FIELD(StartLevel).FIELD(IntroCinematic).FIELD(SceneToLoad).FIELD(_loader).Required();
    type.ACTION(StartGame);
}

void MainMenu::OnCreate() { SaveLoad::IsFirstRun(); }

void MainMenu::StartGame() {
    PersistantData::ui_targetScreen = UI_MenuStates::MainMenu;
    // The very first launch tells the story first; the intro opens the main scene itself when it ends.
    if (SaveLoad::FirstTimeRun && !IntroCinematic.empty() && Scenes::Exists(IntroCinematic)) {
        _loader->LoadScene(IntroCinematic);
        return;
    }
    _loader->LoadScene("CharacterSelect");
}
