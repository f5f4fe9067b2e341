#include "hub/signposts/LevelSignpost.h"

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/core/UI_Manager.h"

void LevelSignpost::Describe(Type<LevelSignpost>& type) { type.FIELD(level).FIELD(questType).ACTION(Enter); }

void LevelSignpost::Enter() {
    UI_Manager* ui = UI_Manager::Instance();
    // A second tap while the level loads, or a tap through a panel, would start it twice.
    if (!ui || ui->currentState != UIState::CharacterSelect) return;
    if (!level || !Scenes::Exists(level->SceneName)) {
        Log::Warning("signpost {}: its level is not in this build", Object().Name());
        return;
    }
    PersistantData::QuestTypeToPlay = questType;
    PersistantData::LevelDataToPlay = level;
    ui->SetPlayLevel();
}
