/*
 * Names a town pip from its catalogue record and starts its rig's clips. Without a record the name
 * in pipData stays as it was.
 */
#include "hub/towns/hex/Character.h"

#include "flight/pip/CharacterInfo.h"
#include "flight/pip/FlightSettings.h"
#include "platform/ParticleSystem.h"
#include "platform/animation/rig/RigAnimation.h"

void Character::Describe(Type<Character>& type) {
    type.FIELD(characterInfo).FIELD(graphic).FIELD(ID).FIELD(particles).FIELD(flightSettings);
    type.FIELD(pipData).FIELD(rigAnimation).FIELD(activateAnimation).FIELD(idleAnimation);
    type.ACTION(PipConstructor).ACTION(ActivateCharacter).ACTION(SelectCharacter);
}

void Character::PipConstructor() {
    if (characterInfo) pipData.name = characterInfo->CharacterName();
}

RigAnimation* Character::Rig() const {
    // The rig kept by ActivateCharacter comes first; until there is one, each call searches below
    // the graphic, inactive objects included.
    if (RigAnimation* r = rigAnimation.Get()) return r;
    SceneObject* g = graphic.Get();
    return g ? g->GetComponentInChildren<RigAnimation>(true) : nullptr;
}

void Character::ActivateCharacter() {
    RigAnimation* rig = Rig();
    if (!rig) return;
    // Kept so that later calls of Rig() give this same rig, even if the graphic changes.
    rigAnimation = rig;
    rig->Play(0, activateAnimation, false);
    rig->QueueClip(0, idleAnimation, true, 0);
}
