#include "flight/pip/CharacterConstructor.h"

#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

void CharacterConstructor::Describe(Type<CharacterConstructor>& type) {
    type.FIELD(DefaultLoadCharacter).FIELD(DefaultLoadSkinID).FIELD(activeCharacter).FIELD(flightControlled);
    type.FIELD(id).FIELD(idLoc);
    type.ACTION(CreateCharacter).ACTION(SetupCharacter);
}

void CharacterConstructor::OnCreate() {
    if (!flightControlled) flightControlled = Object().GetComponentInChildren<FlightControlled>(true);
}

void CharacterConstructor::CreateCharacter() {
    id = DefaultLoadCharacter;
    idLoc = DefaultLoadCharacter;
    SetupCharacter(id);
}

void CharacterConstructor::SetupCharacter(int /*_id*/) {
    if (!flightControlled) flightControlled = Object().GetComponentInChildren<FlightControlled>(true);
    FlightControlled& pip = *flightControlled;  // throws when the scene has no pip
    // Start the rig over before it is dressed, so the previous run's skin and clips are gone.
    if (pip.Model)
        if (RigAnimation* rig = pip.Model->GetComponentInChildren<RigAnimation>(true)) rig->Reinitialise();
    pip.SetupCharacter();
    if (pip.pipInput) pip.pipInput->SetIsActive(true);
}
