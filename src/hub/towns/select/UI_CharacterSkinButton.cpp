/*
 * Paints one skin button from two pieces of state, skinState and isSelected, and SetLook redraws
 * it after either is set. LoadButton binds a pip and a skin, works out ownership and hands the
 * result to SetSkinButton, which also fills in the price. SelectButton touches only the selection,
 * so the lock survives it. The save key comes from UI_PipSelectButton, so a purchase stored by
 * either kind of button is found by the other.
 */
#include "hub/towns/select/UI_CharacterSkinButton.h"

#include "flight/pip/CharacterInfo.h"
#include "hub/towns/select/SelectText.h"
#include "hub/towns/select/UI_PipSelectButton.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"

void UI_CharacterSkinButton::Describe(Type<UI_CharacterSkinButton>& type) {
    type.FIELD(id).FIELD(SkinID).FIELD(_info).FIELD(skinState).FIELD(isSelected).FIELD(thisButton);
    type.FIELD(mainTextField).FIELD(CostTextField).FIELD(MainButtonGraphic).FIELD(MainButtonLine).FIELD(icon);
    type.FIELD(CostPanel)
        .FIELD(Sprite_Unlocked)
        .FIELD(Sprite_Locked)
        .FIELD(Sprite_Selected)
        .FIELD(Sprite_LockIcon);
    type.FIELD(C_blueDark).FIELD(C_blueLight).FIELD(C_Yellow).FIELD(C_purpleDark).FIELD(C_purpleLight);
    type.ACTION(LoadButton).ACTION(SetSkinButton).ACTION(SelectButton).ACTION(SaveSkinUnlock);
}

void UI_CharacterSkinButton::OnCreate() {
    if (!thisButton) thisButton = GetComponent<Button>();
}

void UI_CharacterSkinButton::LoadButton(CharacterInfo* charInfo, int pipId, int skinID) {
    _info = charInfo;
    id = pipId;
    SkinID = skinID;
    // Points into the pip's own skins vector, so it holds only while that vector stays in place.
    // An index outside the vector gives null, which the code below shows as an empty skin name and
    // a price of 0.
    _skin = charInfo && skinID >= 0 && skinID < static_cast<int>(charInfo->skins.size())
                ? &charInfo->skins[static_cast<size_t>(skinID)]
                : nullptr;
    if (CanvasText* text = mainTextField.Get())
        text->SetText(SelectText::Shown(_skin ? _skin->skin : std::string()));
    // A skin unlocked by default needs no save entry; for the rest the key's existence decides.
    bool owned =
        (_skin && _skin->defaultUnlocked) || SaveStore::Exists(UI_PipSelectButton::SkinKey(id, SkinID));
    SetSkinButton(owned ? SkinState::Unlocked : SkinState::Locked);
}

void UI_CharacterSkinButton::SetSkinButton(SkinState state) {
    skinState = state;
    if (SceneObject* price = CostPanel.Get()) price->SetActive(state == SkinState::Locked);
    if (state == SkinState::Locked)
        if (CanvasText* cost = CostTextField.Get()) cost->SetText(std::to_string(_skin ? _skin->cost : 0));
    SetLook();
}

void UI_CharacterSkinButton::SelectButton(bool select) {
    isSelected = select;
    SetLook();
}

void UI_CharacterSkinButton::SaveSkinUnlock() {
    skinState = SkinState::Unlocked;
    SaveStore::Save(UI_PipSelectButton::SkinKey(id, SkinID), true);
    SetSkinButton(SkinState::Unlocked);
}

void UI_CharacterSkinButton::SetLook() {
    CanvasImage* graphic = MainButtonGraphic.Get();
    CanvasText* text = mainTextField.Get();
    CanvasImage* picture = icon.Get();
    Button* button = thisButton.Get();
    // The lock wins over the selection: this branch returns before isSelected is read, so a locked
    // skin looks the same either way and stays pressable.
    if (skinState == SkinState::Locked) {
        if (SceneObject* price = CostPanel.Get()) price->SetActive(true);
        if (graphic) graphic->color = C_purpleLight;
        if (text) text->color = C_Yellow;
        if (picture) {
            picture->sprite = Sprite_LockIcon;
            picture->color = C_Yellow;
        }
        if (button) button->interactable = true;
        return;
    }
    if (SceneObject* price = CostPanel.Get()) price->SetActive(false);
    if (graphic) graphic->color = isSelected ? C_blueDark : C_blueLight;
    if (text) text->color = isSelected ? C_blueDark : C_Yellow;
    if (picture) {
        picture->sprite = _skin ? _skin->image : nullptr;
        // Also replaces the yellow that the lock icon left on the same image.
        picture->color = Color(1, 1, 1, isSelected ? 0.25f : 1);
    }
    if (button) button->interactable = !isSelected;
}
