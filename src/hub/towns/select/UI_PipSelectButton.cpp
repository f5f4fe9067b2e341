/*
 * Shows either a pip or one of its skins, with isSkinButton choosing the source of the name, price
 * and picture. The load methods store which item the button stands for, read its lock, and go
 * through SwitchState, which sets the frames and then refreshes the texts and the portrait. The
 * fields unlocked and state are separate: Selected says nothing about ownership, so Deselect can
 * find its way back from unlocked alone. A change of lock must therefore set unlocked before it
 * calls SwitchState.
 */
#include "hub/towns/select/UI_PipSelectButton.h"

#include "core/save/SaveLoad.h"
#include "flight/pip/CharacterInfo.h"
#include "hub/towns/select/SelectText.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/Material.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

// Reads the rig's name from the template's data, so no model has to be created for a portrait. A
// null template, a missing entry or a rig that is not a scalar gives null.
RigAsset* UI_PipSelectButton::ModelRig(const Template* model) {
    const DataNode* rig = nullptr;
    if (model)
        if (const DataNode* component = model->Data().Find("RigAnimation")) rig = component->Find("rig");
    return rig && rig->IsScalar() ? Resources::TryLoad<RigAsset>(rig->Text()) : nullptr;
}

void UI_PipSelectButton::Describe(Type<UI_PipSelectButton>& type) {
    type.FIELD(id).FIELD(skinID).FIELD(isSkinButton).FIELD(characterInfo).FIELD(unlocked).FIELD(state);
    type.FIELD(blueFrame).FIELD(yellowFrame).FIELD(whiteFrame).FIELD(lightBlueFrame).FIELD(lightYellowFrame);
    type.FIELD(lightBlueColor).FIELD(yellowColor).FIELD(blueColor).FIELD(graphicHidden).FIELD(graphicShown);
    type.FIELD(rigGraphic).FIELD(InnerFrame).FIELD(OuterFrame).FIELD(Cost_Graphic).FIELD(pipGraphic);
    type.FIELD(textfield_Name_locked).FIELD(textfield_Name_Unlocked).FIELD(textfield_Costs);
    type.ACTION(LoadButton).ACTION(LoadSkin).ACTION(LoadCharacterLock).ACTION(LoadCharacterSkinLock);
    type.ACTION(SwitchState)
        .ACTION(Select)
        .ACTION(Deselect)
        .ACTION(SaveCharacterUnlock)
        .ACTION(SaveSkinUnlock);
    type.ACTION(IsUnlocked);
}

std::string UI_PipSelectButton::PipKey(int pipId) {
    return SaveLoad::Key("CharacterUnlocked_" + std::to_string(pipId));
}

// Pip 3 with skin 4 passes "CharacterSkinUnlocked_34" to SaveLoad::Key. UI_CharacterSkinButton
// builds its key here too, and a changed format would no longer find the purchases already saved.
std::string UI_PipSelectButton::SkinKey(int pipId, int skin) {
    return SaveLoad::Key("CharacterSkinUnlocked_" + std::to_string(pipId) + std::to_string(skin));
}

const CharacterSkin* UI_PipSelectButton::Skin() const {
    // LoadButton leaves skinID as it was, so without the isSkinButton test a pip button would
    // report a skin, by default the one at index 0.
    if (!isSkinButton || !characterInfo || skinID < 0 ||
        skinID >= static_cast<int>(characterInfo->skins.size()))
        return nullptr;
    return &characterInfo->skins[static_cast<size_t>(skinID)];
}

void UI_PipSelectButton::LoadButton(CharacterInfo* info, int pipId) {
    characterInfo = info;
    id = pipId;
    isSkinButton = false;
    LoadCharacterLock();
}

void UI_PipSelectButton::LoadSkin(CharacterInfo* info, int pipId, int skin) {
    characterInfo = info;
    id = pipId;
    skinID = skin;
    isSkinButton = true;
    LoadCharacterSkinLock();
}

void UI_PipSelectButton::LoadCharacterLock() {
    unlocked = (characterInfo && characterInfo->DefaultUnlocked()) || SaveStore::Exists(PipKey(id));
    SwitchState(unlocked ? UI_ButtonState::Unlocked : UI_ButtonState::Locked);
}

void UI_PipSelectButton::LoadCharacterSkinLock() {
    const CharacterSkin* skin = Skin();
    unlocked = (skin && skin->defaultUnlocked) || SaveStore::Exists(SkinKey(id, skinID));
    SwitchState(unlocked ? UI_ButtonState::Unlocked : UI_ButtonState::Locked);
}

void UI_PipSelectButton::SaveCharacterUnlock() {
    unlocked = true;
    SaveStore::Save(PipKey(id), true);
    SwitchState(UI_ButtonState::Unlocked);
}

// Ends in Unlocked even if the button was Selected before; a caller that wants the highlight back
// has to call Select afterwards.
void UI_PipSelectButton::SaveSkinUnlock() {
    unlocked = true;
    SaveStore::Save(SkinKey(id, skinID), true);
    SwitchState(UI_ButtonState::Unlocked);
}

void UI_PipSelectButton::SwitchState(UI_ButtonState newState) {
    state = newState;
    CanvasImage* inner = InnerFrame.Get();
    CanvasImage* outer = OuterFrame.Get();
    switch (newState) {
        case UI_ButtonState::Selected:
            // The highlight goes on the outer frame of an owned item but on the inner frame of a
            // locked one, because Unlocked switches the inner frame's object off.
            if (unlocked) {
                if (outer) outer->sprite = isSkinButton ? lightYellowFrame : lightBlueFrame;
            } else if (inner) {
                inner->sprite = lightBlueFrame;
            }
            break;
        case UI_ButtonState::Unlocked:
            if (inner) inner->Object().SetActive(false);
            // Setting the normal frame again also removes the light one that Selected put there.
            if (outer) outer->sprite = isSkinButton ? yellowFrame : blueFrame;
            break;
        case UI_ButtonState::Locked:
            // A reused button may have had its inner frame hidden by Unlocked, so it is switched
            // on again before it gets its sprite.
            if (inner) {
                inner->Object().SetActive(true);
                inner->sprite = blueFrame;
            }
            if (outer) outer->sprite = yellowFrame;
            break;
        // Keeps the frames of the previous state; the texts and the portrait below are still
        // refreshed.
        case UI_ButtonState::PressableDisabled:
            break;
    }
    SetText();
    SetModel();
}

void UI_PipSelectButton::SetText() {
    const CharacterSkin* skin = Skin();
    std::string name = isSkinButton ? SelectText::Shown(skin ? skin->skin : std::string())
                                    : (characterInfo ? characterInfo->CharacterName() : std::string());
    if (CanvasText* open = textfield_Name_Unlocked.Get()) {
        // Visibility follows unlocked and not state, so a locked item keeps its locked name and
        // its price while it is selected.
        open->Object().SetActive(unlocked);
        open->SetText(name);
        // A pip's name turns from yellow to blue when selected, while a skin's name is blue in
        // both states. Other states leave the colour alone.
        if (state == UI_ButtonState::Selected)
            open->color = blueColor;
        else if (state == UI_ButtonState::Unlocked)
            open->color = isSkinButton ? blueColor : yellowColor;
    }
    if (CanvasText* shut = textfield_Name_locked.Get()) {
        shut->Object().SetActive(!unlocked);
        shut->SetText(name);
    }
    if (CanvasImage* tag = Cost_Graphic.Get()) tag->Object().SetActive(!unlocked);
    if (CanvasText* cost = textfield_Costs.Get()) {
        cost->Object().SetActive(!unlocked);
        int price = isSkinButton ? (skin ? skin->cost : 0) : (characterInfo ? characterInfo->Cost() : 0);
        cost->SetText(std::to_string(price));
    }
}

void UI_PipSelectButton::SetModel() {
    // A skin is shown as a flat picture and a pip as a rig, so each branch hides the other's
    // graphic in case the button was used for the other kind before.
    if (isSkinButton) {
        if (RigAnimation* rig = rigGraphic.Get()) rig->Object().SetActive(false);
        if (CanvasImage* picture = pipGraphic.Get()) {
            const CharacterSkin* skin = Skin();
            picture->Object().SetActive(skin && skin->image);
            picture->sprite = skin ? skin->image : nullptr;
        }
        return;
    }
    if (CanvasImage* picture = pipGraphic.Get()) picture->Object().SetActive(false);
    RigAnimation* portrait = rigGraphic.Get();
    if (!portrait) return;
    // The still pose of the rig in the pip's model, in the pip's first skin; dimmed while locked.
    RigAsset* data = characterInfo ? ModelRig(characterInfo->_model) : nullptr;
    portrait->Object().SetActive(data != nullptr);
    if (!data) return;
    // SwitchState comes through here on every selection, so the rig is initialised again only when
    // it has changed. The skin and the animation are set after that, on the new rig.
    if (portrait->rig != data) {
        portrait->rig = data;
        portrait->Initialise(true);
    }
    if (!characterInfo->skins.empty()) portrait->SetSkin(characterInfo->skins.front().skin);
    portrait->Play(0, "wait", true);
    // A time scale of 0 keeps the looping animation from advancing, which makes the portrait
    // still.
    portrait->timeScale = 0;
    if (CanvasRig* graphic = portrait->GetComponent<CanvasRig>()) {
        graphic->material = unlocked ? graphicShown : graphicHidden;
        graphic->Refit();
    }
}
