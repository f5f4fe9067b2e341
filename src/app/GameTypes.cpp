/*
 * Runs the registration function of each game area in turn, from the core through flight, quests
 * and hub to the user interface. main does not call it but hands it to the host as a callback, so
 * the host decides when it runs. Nothing is returned, and no step checks the result of another.
 */
#include "app/GameTypes.h"

#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "core/dev/RegisterDev.h"
#include "flight/RegisterFlight.h"
#include "flight/RegisterMachinery.h"
#include "flight/RegisterRunner.h"
#include "flight/RegisterScenery.h"
#include "flight/camera/RegisterCamera.h"
#include "flight/hazards/RegisterHazards.h"
#include "hub/RegisterHub.h"
#include "hub/towns/RegisterBuildTown.h"
#include "quests/RegisterQuests.h"
#include "quests/catalog/RegisterCatalog.h"
#include "quests/race/RegisterRace.h"
#include "quests/tutorial/RegisterTutorial.h"
#include "scripting/RegisterScripting.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiCards.h"
#include "ui/RegisterUiLevel.h"
#include "ui/RegisterUiOldMap.h"
#include "ui/RegisterUiScreens.h"
#include "ui/quest/RegisterUiQuest.h"

void RegisterGameTypes() {
    // This step does more than declare types: it also clears
    // PersistantData::selectedCharacterInfo, so running the whole list again drops that selection.
    RegisterCore();
    RegisterAudio();
    RegisterDev();
    RegisterFlight();
    RegisterMachinery();
    RegisterRunner();
    RegisterHazards();
    RegisterScenery();
    RegisterCamera();
    RegisterQuests();
    RegisterCatalog();
    RegisterRace();
    RegisterTutorial();
    RegisterHub();
    RegisterBuildTown();
    RegisterScripting();
    RegisterUi();
    RegisterUiLevel();
    RegisterUiQuest();
    RegisterUiCards();
    RegisterUiOldMap();
    RegisterUiScreens();
}
