#include "core/scenes/MainMenu.h"

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/Loader.h"

void MainMenu::Describe(Type<MainMenu>& type) {
    type.FIELD(StartLevel).FIELD(IntroCinematic).FIELD(SceneToLoad).FIELD(_loader).Required();
    type.ACTION(StartGame);
}

void MainMenu::OnCreate() { SaveLoad::IsFirstRun(); }

void MainMenu::StartGame() {
    PersistantData::ui_targetScreen = UI_MenuStates::MainMenu;
    _loader->LoadScene("CharacterSelect");
}
