#include "quests/tutorial/TutorialLevelEndTrigger.h"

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

void TutorialLevelEndTrigger::TutorialEnd() {
    _hasBeenTriggered = true;
    Restart(_ending, EndSequence());
}

ResumableRoutine TutorialLevelEndTrigger::EndSequence() {
    GameManager* run = GameManager::gameManager.Get();
    if (SpawnPoint* spawn = run ? run->spawnPoint.Get() : nullptr) spawn->StartEndGame();
    PersistantData::QuestTypeToPlay = QuestType::Pickup;
    PersistantData::LevelDataToPlay = _nextLevel;
    if (UI_Manager* ui = UI_Manager::Instance()) ui->Fade(false, LoadImage::Storm);
    Globals* globals = Globals::GameGlobals.Get();
    if (globals)
        if (DialogueManager* talk = globals->dialogManager.Get()) talk->ResetDialogueManager();
    co_await Seconds(kLoadDelay);
    run = GameManager::gameManager.Get();
    if (Thunderstorm* storm = run ? run->thunderStorm.Get() : nullptr) storm->DisableStorm();
    globals = Globals::GameGlobals.Get();
    if (LoadScene* loader = globals ? globals->_loadScene.Get() : nullptr) loader->LoadGameScene();
}
