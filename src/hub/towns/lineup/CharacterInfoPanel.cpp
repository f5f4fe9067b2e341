/*
 * Fills the info bar from a tapped pip and passes that pip on to the unlock card. OpenInfoBar
 * stores the pip in character, which OpenUnlockCard later hands over and UnlockPanel compares with
 * the pip just bought to hide the buy button. The icon row is built by whichever of OnStart and
 * SetBackpack runs first.
 */
#include "hub/towns/lineup/CharacterInfoPanel.h"

#include "flight/pip/CharacterInfo.h"
#include "hub/parts/CharacterBio.h"
#include "hub/towns/lineup/BackpackIcons.h"
#include "hub/towns/lineup/CharacterTown.h"
#include "hub/towns/lineup/UnlockPanel.h"
#include "platform/CanvasText.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "ui/core/UIAnimation.h"

void CharacterInfoPanel::Describe(Type<CharacterInfoPanel>& type) {
    type.FIELD(CharacterInfoBar)
        .FIELD(PipName)
        .FIELD(characterBio)
        .FIELD(Btn_ActiveCharacter)
        .FIELD(backpackSlot);
    type.FIELD(backpackParent).FIELD(backpackIcons).FIELD(character).FIELD(MenuActive);
    type.ACTION(OpenInfoBar)
        .ACTION(CloseMenu)
        .ACTION(SetBackpack)
        .ACTION(OpenCharacterInfoSheet)
        .ACTION(OpenUnlockCard);
}

void CharacterInfoPanel::OnStart() {
    if (backpackIcons.empty()) backpackIcons = BackpackIcons::Make(backpackSlot, backpackParent.Get(), 10);
}

void CharacterInfoPanel::OpenInfoBar(Ref<CharacterTown> pip) {
    CharacterTown* town = pip.Get();
    // An empty reference leaves the bar and the pip it shows unchanged.
    if (!town) return;
    if (SceneObject* bar = CharacterInfoBar.Get()) {
        if (UIAnimation* animator = FindAnyOfType<UIAnimation>(true))
            animator->OpenUIPanel(bar, false, Vec2(1, 0));
        else
            bar->SetActive(true);
    }
    character = pip;
    MenuActive = true;
    CharacterInfo* info = town->characterInfo;
    if (PipName && info) PipName->SetText(info->CharacterName());
    if (CharacterBio* bio = characterBio.Get()) bio->LoadCharacterBio(info);
    // A pip without info or flight settings shows no icons.
    SetBackpack(info && info->GetFlightSettings() ? info->GetFlightSettings()->O_MaxPickupCarryAmount() : 0);
    if (SceneObject* buy = Btn_ActiveCharacter.Get()) buy->SetActive(!town->isUnlocked);
}

void CharacterInfoPanel::SetBackpack(int amount) {
    // Only an empty list is filled, so opening the bar before OnStart has run does not lead to a
    // second set.
    if (backpackIcons.empty()) backpackIcons = BackpackIcons::Make(backpackSlot, backpackParent.Get(), 10);
    BackpackIcons::Show(backpackIcons, amount);
}

void CharacterInfoPanel::CloseMenu() {
    if (SceneObject* bar = CharacterInfoBar.Get(); bar && bar->ActiveSelf())
        if (UIAnimation* animator = FindAnyOfType<UIAnimation>(true))
            animator->CloseUIPanel(bar, Vec2(-1, 0), 2000.0f);
    MenuActive = false;
}

void CharacterInfoPanel::OpenUnlockCard() {
    // The card shows the pip, and at once asks whether to buy it, or says what it lacks.
    if (UnlockPanel* card = FindAnyOfType<UnlockPanel>(true)) {
        // InfoPanel comes first so that the card is filled before the question appears; for an
        // unlocked pip the second call returns without asking.
        card->InfoPanel(character);
        card->UnlockCharacter_Step1(character);
    }
}
