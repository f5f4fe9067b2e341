#include "flight/pip/CharacterConstructor.h"

#include "core/data/PersistantData.h"
#include "flight/pip/CharacterSkinLoader.h"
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
    if (!PersistantData::selectedCharacterInfo && characterCatalog) {
        const auto& records = characterCatalog->CharacterInfos();
        if (DefaultLoadCharacter >= 0 && DefaultLoadCharacter < int(records.size()))
            PersistantData::selectedCharacterInfo = records[size_t(DefaultLoadCharacter)];
    }
    if (PersistantData::selectedPipID != -1) {
        id = PersistantData::selectedPipID;
        idLoc = PersistantData::selectedPipListLoc;
    }
    SetupCharacter(id);
}

void CharacterConstructor::SetupCharacter(int /*_id*/) {
    if (!flightControlled) flightControlled = Object().GetComponentInChildren<FlightControlled>(true);
    FlightControlled& pip = *flightControlled;  // throws when the scene has no pip
    // Start the rig over before it is dressed, so the previous run's skin and clips are gone.
    if (pip.Model) {
        if (RigAnimation* rig = pip.Model->GetComponentInChildren<RigAnimation>(true)) rig->Reinitialise();
        // The editor's development start dresses the pip of DefaultLoadSkinID instead, once the game's
        // start state is reachable here.
        if (auto* skins = pip.Model->GetComponentInChildren<CharacterSkinLoader>(true))
            skins->LoadCharacterSkinFromPersistantData();
    }
    if (const CharacterInfo* record = PersistantData::selectedCharacterInfo) {
        pip.characterInfo = record;
        if (record->GetFlightSettings()) pip.flightSettings = record->GetFlightSettings();
    }
    // The run controller's localCharacter and Globals::player take the pip here once they exist.
    pip.SetupCharacter();
    if (pip.pipInput) pip.pipInput->SetIsActive(true);
}
