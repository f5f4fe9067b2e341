#include "quests/tutorial/TutorialLevelEndTrigger.h"

#include <algorithm>

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/scenes/LoadScene.h"
#include "flight/hazards/Thunderstorm.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/SpawnPoint.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "quests/dialogue/DialogueManager.h"
#include "ui/core/UI_Manager.h"
#include "ui/map/UI_LevelMap.h"

void TutorialLevelEndTrigger::Describe(Type<TutorialLevelEndTrigger>& type) {
    type.FIELD(_hasBeenTriggered).FIELD(_nextLevel).FIELD(_lightning).FIELD(_Smoke).FIELD(cam);
    type.ACTION(TutorialEnd);
}

void TutorialLevelEndTrigger::OnOverlapBegin(Collider2D& other) {
    if (_hasBeenTriggered || !other.HasTag("Player")) return;
    if (Globals* globals = Globals::GameGlobals.Get())
        if (FlightControlled* pip = globals->player.Get()) {
            pip->SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
            pip->DisableControl = true;
        }
    _hasBeenTriggered = true;
    Restart(_ending, EndSequence());
}

void TutorialLevelEndTrigger::RecordTutorialFinished() {
    // A tutorial run scores nothing, and the next level's run replaces this one's last-run record
    // before the map could play it back; on a first launch the map has not even read the saved
    // records yet. Without this the tutorial would never count as finished and the levels after it
    // would stay closed for good. Reaching the end is finishing it, without stars.
    GameManager* run = GameManager::gameManager.Get();
    UI_Manager* ui = UI_Manager::Instance();
    UI_LevelMap* map = ui ? ui->ui_levelMap.Get() : nullptr;
    if (!run || !run->activeLevelData || !map) return;
    map->LoadDataSave();
    LevelData_Save* record = map->GetLevelDataSave(run->activeLevelData);
    if (!record) return;
    record->IsUnlocked = true;
    record->Q_Pickup_Score = std::max(record->Q_Pickup_Score, 0);
    map->SaveLevelData(*record);
    if (run->activeLevelDataSave) run->activeLevelDataSave = *record;
}

void TutorialLevelEndTrigger::TutorialEnd() {
    _hasBeenTriggered = true;
    Restart(_ending, EndSequence());
}

ResumableRoutine TutorialLevelEndTrigger::EndSequence() {
    GameManager* run = GameManager::gameManager.Get();
    RecordTutorialFinished();
    if (SpawnPoint* spawn = run ? run->spawnPoint.Get() : nullptr) spawn->StartEndGame();
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    PersistantData::LevelDataToPlay = _nextLevel;
    // The number goes with the level: the next level's end stores it as the highest one finished,
    // and with the tutorial's number left there the level after it would never open.
    if (_nextLevel) PersistantData::LevelToPlay = _nextLevel->Level;
    // The loading state takes the run's HUD away, pause button and all, so that none of it stands
    // through the load or shows the tutorial's counts over the next level's opening; the storm then
    // takes the loading picture's place.
    if (UI_Manager* ui = UI_Manager::Instance()) {
        ui->SetUIState(UIState::Load);
        ui->Fade(false, LoadImage::Storm);
    }
    Globals* globals = Globals::GameGlobals.Get();
    if (globals)
        if (DialogueManager* talk = globals->dialogManager.Get()) talk->ResetDialogueManager();
    co_await Seconds(kLoadDelay);
    run = GameManager::gameManager.Get();
    if (Thunderstorm* storm = run ? run->thunderStorm.Get() : nullptr) storm->DisableStorm();
    globals = Globals::GameGlobals.Get();
    if (LoadScene* loader = globals ? globals->_loadScene.Get() : nullptr) loader->LoadGameScene();
}
