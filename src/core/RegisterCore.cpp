/*
 * Makes the core's types known under fixed names in three groups: records, data assets and
 * components. It then resets one piece of shared state, PersistantData::selectedCharacterInfo, and
 * enters the serializers for saved records. The function takes no input and can be seen as a
 * table, where a new core type gets a line in the group that fits its kind.
 */
#include "core/RegisterCore.h"

#include "core/analytics/DATA_level.h"
#include "core/analytics/DATA_robot.h"
#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "core/data/PersistantData.h"
#include "core/data/ScreenResolution.h"
#include "core/data/Settings.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/CharacterSave.h"
#include "core/save/ElementCollection.h"
#include "core/save/FlightData.h"
#include "core/save/LastPlayedLevel.h"
#include "core/save/LevelData_Save.h"
#include "core/save/PipData.h"
#include "core/save/QuestCatalogSave.h"
#include "core/save/RecordSerializers.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/GameSceneManager.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/Loader.h"
#include "core/scenes/MainMenu.h"
#include "core/scenes/SceneButtons.h"
#include "core/scenes/SceneLoader.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"

void RegisterCore() {
    // Records are plain structs such as DATA_level, which has no base class and lists its own
    // fields in a static Describe.
    RegisterRecord<Settings>("Settings");
    RegisterRecord<ScreenResolution>("ScreenResolution");
    RegisterRecord<LevelData_Save>("LevelData_Save");
    RegisterRecord<LastPlayedLevel>("LastPlayedLevel");
    RegisterRecord<QuestCatalogSave>("QuestCatalogSave");
    RegisterRecord<PipTownData>("PipTownData");
    RegisterRecord<PipRunnerData>("PipRunnerData");
    RegisterRecord<PipData>("PipData");
    RegisterRecord<FlightData>("FlightData");
    RegisterRecord<ElementCollection>("ElementCollection");
    RegisterRecord<CharacterSave>("CharacterSave");
    // Being listed here does not make a record part of the save: a DATA_level is filled during one
    // run and sent as an event.
    RegisterRecord<DATA_level>("DATA_level");
    RegisterRecord<DATA_robot>("DATA_robot");

    RegisterDataAsset<GameplayData>("GameplayData");
    RegisterDataAsset<LevelData>("LevelData");
    RegisterDataAsset<LevelData_Catalogus>("LevelData_Catalogus");

    RegisterComponent<PersistantData>("PersistantData");
    RegisterComponent<SaveLoad>("SaveLoad");
    RegisterComponent<Globals>("Globals");
    RegisterComponent<GameManager>("GameManager");
    RegisterComponent<LoadScene>("LoadScene");
    RegisterComponent<Loader>("Loader");
    RegisterComponent<MainMenu>("MainMenu");
    RegisterComponent<SceneLoader>("SceneLoader");
    RegisterComponent<GameSceneManager>("GameSceneManager");
    // This is the one entry whose registered name differs from its class name, so a search for
    // either name alone misses half of its uses.
    RegisterComponent<SceneButtons>("Scenes");  // the C++ name is taken by the platform's scene functions

    // Not a declared static (its record type lives with the pip catalogue): emptied here so a new app
    // never sees a record of the last one's content.
    PersistantData::selectedCharacterInfo = nullptr;

    // The serializers are entered by this separate call, so adding a saved record concerns both
    // the list above and this step.
    RegisterRecordSerializers();
}
