/*
 * Loads one pip's model, lock, animation and price tag, and redraws the last two after a purchase.
 * LoadCharacter sets info and id, spawns the model and then derives the rest; isUnlocked is the
 * state the drawing methods read. Selecting is left to the row found among the parents, and
 * showing info to the scene's UIManager.
 */
#include "hub/towns/lineup/CharacterTown.h"

#include "core/save/SaveLoad.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "flight/pip/FlightAnimations.h"
#include "hub/towns/lineup/CharacterManagerTown.h"
#include "hub/towns/lineup/UIManager.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

void CharacterTown::Describe(Type<CharacterTown>& type) {
    type.FIELD(characterInfo).FIELD(id).FIELD(characterModel).FIELD(cmt).FIELD(isUnlocked).FIELD(animations);
    type.FIELD(CostText).FIELD(costTag).FIELD(modelScale);
    type.ACTION(LoadCharacterLock).ACTION(SetCharacterState).ACTION(SetCostText).ACTION(UnlockCharacter);
    type.ACTION(SelectCharacter).ACTION(ShowInfo);
}

std::string CharacterTown::UnlockKey(int id) {
    return SaveLoad::Key("CharacterUnlocked_" + std::to_string(id));
}

RigAnimation* CharacterTown::ModelRig() const {
    SceneObject* model = characterModel.Get();
    return model ? model->GetComponentInChildren<RigAnimation>(true) : nullptr;
}

void CharacterTown::LoadCharacter(CharacterInfo* info, int pipId) {
    characterInfo = info;
    id = pipId;
    if (SceneObject* old = characterModel.Get()) old->Destroy();
    // Cleared at once, so that a pip whose info has no model does not keep a reference to the
    // destroyed one.
    characterModel.Reset();
    if (info && info->_model) {
        SceneObject* model = Object().GetScene()->Spawn(*info->_model, &Object(), Vec3(0));
        model->SetLocalPosition(Vec3(0));
        model->SetLocalScale(Vec3(modelScale));
        characterModel = model;
        // Dressed in the sets saved for the pip, as the hub dresses its pips.
        if (CharacterSkinLoader* skins = model->GetComponent<CharacterSkinLoader>()) skins->LoadID(pipId);
        animations = model->GetComponentInChildren<FlightAnimations>(true);
    }
    // The lock comes before the two calls that draw it, and after info and id, from which it is
    // read.
    LoadCharacterLock();
    cmt = Object().GetComponentInParent<CharacterManagerTown>();
    SetCharacterState();
    SetCostText();
}

void CharacterTown::LoadCharacterLock() {
    // A pip unlocked by default needs no save entry.
    isUnlocked = (characterInfo && characterInfo->DefaultUnlocked()) || SaveStore::Exists(UnlockKey(id));
}

void CharacterTown::SetCharacterState() {
    using FA = FlightAnimations::FlightAnimation;
    if (FlightAnimations* flight = animations.Get()) {
        flight->SetAnimation(isUnlocked ? FA::wait : FA::locked, 0);
        return;
    }
    // A standing model without flight animations plays the same clips on its rig.
    if (RigAnimation* rig = ModelRig()) rig->Play(0, isUnlocked ? "wait" : "locked", true);
}

void CharacterTown::SetCostText() {
    if (SceneObject* tag = costTag.Get()) tag->SetActive(!isUnlocked);
    CanvasText* label = CostText.Get();
    if (!label) return;
    label->Object().SetActive(!isUnlocked);
    if (!isUnlocked && characterInfo) label->SetText(std::to_string(characterInfo->Cost()));
}

// Takes no payment itself: UnlockPanel pays first and calls this after. The flag is set before the
// redraw, which reads it.
void CharacterTown::UnlockCharacter() {
    isUnlocked = true;
    SaveStore::Save(UnlockKey(id), 1);
    SetCostText();
    SetCharacterState();
}

void CharacterTown::SelectCharacter() {
    // The row ignores a locked pip, so a purchase must unlock before it selects; outside a row
    // nothing happens.
    if (CharacterManagerTown* row = cmt.Get()) row->SelectCharacter(this);
}

void CharacterTown::ShowInfo() {
    if (UIManager* ui = FindAnyOfType<UIManager>(true)) ui->OpenCharacterInfo(this);
}
