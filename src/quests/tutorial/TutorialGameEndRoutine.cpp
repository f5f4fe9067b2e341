#include "quests/tutorial/TutorialGameEndRoutine.h"

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "platform/SaveStore.h"

void TutorialGameEndRoutine::Describe(Type<TutorialGameEndRoutine>& type) {
    type.FIELD(levelToPlayAfter).ACTION(StartEndSequence);
}

void TutorialGameEndRoutine::StartEndSequence() {
    PersistantData::isFirstPlay = false;
    SaveStore::Save(SaveLoad::Key("FirstTimeRun"), false);
    PersistantData::LevelDataToPlay = levelToPlayAfter;
    // As the map does: the level's end stores this number as the highest one finished.
    if (levelToPlayAfter) PersistantData::LevelToPlay = levelToPlayAfter->Level;
    if (Globals* globals = Globals::GameGlobals.Get()) globals->SetGameState(MainGameState::levels);
}
