/*
 * Registers the component types of the older level map and its screens, each under a string equal
 * to its class name. RegisterComponent itself is not included directly here; its declaration
 * arrives through the screens' headers.
 */
#include "ui/RegisterUiOldMap.h"

#include "ui/oldmap/LevelButton.h"
#include "ui/oldmap/LevelInfoScreen.h"
#include "ui/oldmap/LevelMapController.h"
#include "ui/oldmap/LevelScore.h"
#include "ui/oldmap/PreGameScreen.h"
#include "ui/oldmap/PrepScreen.h"
#include "ui/oldmap/SceneLoaderScreen.h"
#include "ui/oldmap/StartPanelInfo.h"

void RegisterUiOldMap() {
    RegisterComponent<LevelMapController>("LevelMapController");
    RegisterComponent<LevelScore>("LevelScore");
    RegisterComponent<LevelButton>("LevelButton");
    RegisterComponent<PreGameScreen>("PreGameScreen");
    RegisterComponent<StartPanelInfo>("StartPanelInfo");
    RegisterComponent<PrepScreen>("PrepScreen");
    RegisterComponent<LevelInfoScreen>("LevelInfoScreen");
    RegisterComponent<SceneLoaderScreen>("SceneLoaderScreen");
}
