/*
 * Chooses the character for a run and gets the scene's pip ready to fly. CreateCharacter settles
 * the selection in PersistantData, then SetupCharacter dresses the rig, hands over the record and
 * settings, registers the pip with the run and the globals, and finally sets it up and turns its
 * input on. ReadSkinAhead can be called earlier to start the skin combiner's reading.
 */
#include "flight/pip/CharacterConstructor.h"

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "hub/parts/SkinCombiner.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

void CharacterConstructor::Describe(Type<CharacterConstructor>& type) {
    type.FIELD(characterCatalog)
        .FIELD(DefaultLoadCharacter)
        .FIELD(DefaultLoadSkinID)
        .FIELD(activeCharacter)
        .FIELD(flightControlled);
    type.FIELD(id).FIELD(idLoc);
    type.ACTION(CreateCharacter).ACTION(SetupCharacter);
}

void CharacterConstructor::OnCreate() {
    if (!flightControlled) flightControlled = Object().GetComponentInChildren<FlightControlled>(true);
}

void CharacterConstructor::CreateCharacter() {
    id = DefaultLoadCharacter;
    idLoc = DefaultLoadCharacter;
    // A selection already made is kept. The default fills in only when there is none, and an index
    // outside the catalog leaves the selection empty.
    if (!PersistantData::selectedCharacterInfo && characterCatalog) {
        const auto& records = characterCatalog->CharacterInfos();
        if (DefaultLoadCharacter >= 0 && DefaultLoadCharacter < int(records.size()))
            PersistantData::selectedCharacterInfo = records[size_t(DefaultLoadCharacter)];
    }
    // An id of -1 means that no pip was selected, so the default number stays in both fields.
    if (PersistantData::selectedPipID != -1) {
        id = PersistantData::selectedPipID;
        idLoc = PersistantData::selectedPipListLoc;
    }
    SetupCharacter(id);
}

void CharacterConstructor::ReadSkinAhead() {
    // Looked up here as well, so this also works before OnCreate has run.
    if (!flightControlled) flightControlled = Object().GetComponentInChildren<FlightControlled>(true);
    FlightControlled* pip = flightControlled.Get();
    if (!pip || !pip->Model) return;
    if (auto* combiner = pip->Model->GetComponentInChildren<SkinCombiner>(true)) combiner->ReadRepackAhead();
}

void CharacterConstructor::SetupCharacter(int /*_id*/) {
    if (!flightControlled) flightControlled = Object().GetComponentInChildren<FlightControlled>(true);
    FlightControlled& pip = *flightControlled;  // throws when the scene has no pip
    // Start the rig over before it is dressed, so the previous run's skin and clips are gone.
    if (pip.Model) {
        if (RigAnimation* rig = pip.Model->GetComponentInChildren<RigAnimation>(true)) rig->Reinitialise();
        Globals* globals = Globals::GameGlobals.Get();
        // In the editor state the skin comes from this component's DefaultLoadSkinID; otherwise,
        // also without globals, it comes from the stored selection.
        bool editorStart = globals && globals->_debugState == MainGameState::editor;
        if (auto* skins = pip.Model->GetComponentInChildren<CharacterSkinLoader>(true)) {
            if (editorStart)
                skins->LoadID(DefaultLoadSkinID);
            else
                skins->LoadCharacterSkinFromPersistantData();
        }
    }
    if (const CharacterInfo* record = PersistantData::selectedCharacterInfo) {
        pip.characterInfo = record;
        // A record without flight settings leaves the pip with the ones it already has. This must
        // come before the pip's own set-up below, so that the set-up finds the chosen character's
        // values.
        if (record->GetFlightSettings()) pip.flightSettings = record->GetFlightSettings();
    }
    // Registered before its own set-up, whose effects and bar reach the pip through the run.
    if (GameManager* run = GameManager::gameManager.Get()) run->SetLocalCharacter(&pip);
    if (Globals* globals = Globals::GameGlobals.Get()) globals->player = &pip;
    pip.SetupCharacter();
    // Input comes last, so the pip is not steered before its set-up is complete.
    if (pip.pipInput) pip.pipInput->SetIsActive(true);
}
