/*
 * Presents a pip on the unlock card and carries a purchase through its steps. InfoPanel fills the
 * card and opens it; Step1 checks the wallet and leads either to the question of Step2 or to a
 * refusal; Step3 runs from the question's button, pays and unlocks. The steps share character and
 * characterInfo, so a new pip must go through Step1 or InfoPanel before Step2 or Step3. The wallet
 * is looked up afresh where it is needed, and the lock is checked again at payment.
 */
#include "hub/towns/lineup/UnlockPanel.h"

#include "core/save/SaveLoad.h"
#include "flight/pip/CharacterInfo.h"
#include "hub/towns/lineup/BackpackIcons.h"
#include "hub/towns/lineup/CharacterInfoPanel.h"
#include "hub/towns/lineup/CharacterTown.h"
#include "hub/towns/lineup/TownWallet.h"
#include "hub/towns/lineup/UIManager.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"
#include "ui/core/ModalConfirmPanel.h"
#include "ui/core/UIAnimation.h"

void UnlockPanel::Describe(Type<UnlockPanel>& type) {
    type.FIELD(PanelObject).FIELD(backpackSlot).FIELD(backpackParent).FIELD(backpackIcons).FIELD(rigGraphic);
    type.FIELD(CharacterName).FIELD(CharacterCosts).FIELD(CharacterDescription).FIELD(CharacterAttributes);
    type.FIELD(PlayerAmount)
        .FIELD(ActivateButton)
        .FIELD(UnlockMessage)
        .FIELD(NotEnoughEnergy)
        .FIELD(character);
    type.FIELD(characterInfo);
    type.ACTION(InfoPanel).ACTION(UnlockCharacter_Step1).ACTION(OpenUnlockPanel).ACTION(ClosePanel);
    type.ACTION(UnlockShownCharacter)
        .ACTION(UnlockCharacter_Step2)
        .ACTION(UnlockCharacter_Step3)
        .ACTION(ShowRefusal);
}

void UnlockPanel::OnStart() {
    if (SceneObject* panel = PanelObject.Get()) panel->SetActive(false);
    backpackIcons = BackpackIcons::Make(backpackSlot, backpackParent.Get(), MaxBackpackIcons);
}

void UnlockPanel::ClosePanel() {
    // A panel that is already hidden gets no closing animation.
    if (SceneObject* panel = PanelObject.Get(); panel && panel->ActiveSelf())
        if (UIAnimation* animator = FindAnyOfType<UIAnimation>(true))
            animator->CloseUIPanel(panel, Vec2(0, -1), true, 2000.0f);
}

void UnlockPanel::OpenUnlockPanel() {
    SceneObject* panel = PanelObject.Get();
    if (!panel) return;
    if (UIAnimation* animator = FindAnyOfType<UIAnimation>(true))
        animator->OpenUIPanel(panel, true);
    else
        panel->SetActive(true);
}

void UnlockPanel::InfoPanel(Ref<CharacterTown> pip) {
    // Cleared before the early return, so a pip without info does not leave the last pip's icons
    // lit.
    BackpackIcons::Show(backpackIcons, 0);
    character = pip;
    CharacterTown* town = pip.Get();
    characterInfo = town ? town->characterInfo : nullptr;
    CharacterInfo* info = characterInfo;
    if (!info) return;
    if (RigAnimation* portrait = rigGraphic.Get()) {
        // The portrait wears what the pip's model wears, and waits.
        SceneObject* model = town->characterModel.Get();
        RigAnimation* modelRig = model ? model->GetComponentInChildren<RigAnimation>(true) : nullptr;
        if (modelRig) {
            portrait->rig = modelRig->rig;
            portrait->Initialise(true);
            // A model without a skin set leaves the portrait's skin alone.
            if (modelRig->Rig().Pose().Skin()) portrait->Rig().Pose().SetSkin(modelRig->Rig().Pose().Skin());
            // The portrait plays this clip even for a locked pip, whose own model plays the locked
            // one.
            portrait->Play(0, "wait", true);
            if (CanvasRig* graphic = portrait->GetComponent<CanvasRig>()) graphic->Refit();
        }
    }
    if (CanvasText* name = CharacterName.Get()) {
        name->SetText(info->CharacterName());
        name->color = info->FavoriteColor();
    }
    if (CharacterCosts) CharacterCosts->SetText(std::to_string(info->Cost()));
    if (CharacterDescription) CharacterDescription->SetText(info->Description());
    if (CharacterAttributes) CharacterAttributes->SetText(info->Attributes());
    BackpackIcons::Show(backpackIcons,
                        info->GetFlightSettings() ? info->GetFlightSettings()->O_MaxPickupCarryAmount() : 0);
    Currency* wallet = TownWallet::Find();
    // With no wallet in the open scenes the amount comes straight from the saved flowers.
    if (PlayerAmount)
        PlayerAmount->SetText(std::to_string(wallet ? wallet->Softcurreny_Amount() : SaveLoad::SoftCurrency));
    // Enabled only for a locked pip the wallet can afford; with no wallet it stays off.
    if (Button* buy = ActivateButton.Get())
        buy->interactable = !town->isUnlocked && wallet && wallet->CanPaySoftcurrency(info->Cost(), false);
    OpenUnlockPanel();
}

std::string UnlockPanel::RefusalText() const {
    // A cost of 50 puts "Costs 50" on a new line under the refusal; without info the cost reads 0.
    return NotEnoughEnergy + " \n Costs " + std::to_string(characterInfo ? characterInfo->Cost() : 0);
}

void UnlockPanel::UnlockCharacter_Step1(Ref<CharacterTown> pip) {
    character = pip;
    CharacterTown* town = pip.Get();
    // A pip already bought ends here, so neither question nor refusal appears.
    if (!town || !town->characterInfo || town->isUnlocked) return;
    characterInfo = town->characterInfo;
    Currency* wallet = TownWallet::Find();
    // This only asks whether the cost can be met; the payment itself is made in Step3.
    if (wallet && wallet->CanPaySoftcurrency(characterInfo->Cost(), false)) {
        UnlockCharacter_Step2();
        return;
    }
    ShowRefusal();
}

void UnlockPanel::ShowRefusal() {
    if (UIManager* ui = FindAnyOfType<UIManager>(true)) ui->DisplayConfirmMessage(RefusalText());
}

void UnlockPanel::UnlockCharacter_Step2() {
    ModalConfirmPanel* confirm =
        UIManager::_confirmPanel ? UIManager::_confirmPanel.Get() : ModalConfirmPanel::Instance();
    if (!confirm || !characterInfo) return;
    // The button's call captures this panel, so the panel must outlive the open question. Back
    // carries no call, so nothing is paid.
    confirm->NewChoice(EventButtonDetails{"Unlock", nullptr, {}, [this] { UnlockCharacter_Step3(); }},
                       EventButtonDetails{"Back", nullptr, {}, {}},
                       UnlockMessage + std::to_string(characterInfo->Cost()));
}

void UnlockPanel::UnlockCharacter_Step3() {
    CharacterTown* town = character.Get();
    Currency* wallet = TownWallet::Find();
    // The lock is looked at again because time has passed since Step1; a pip bought in between
    // must not be charged for twice.
    if (!town || !characterInfo || town->isUnlocked) return;
    // Unlocked only once paid: a wallet that emptied since the question was asked buys nothing.
    if (!wallet || !wallet->PaySoftCurrency(characterInfo->Cost())) {
        // Said once the question has slid away: its own button closes the panel after this.
        CallLater("ShowRefusal", 0.6f);
        return;
    }
    // Unlocking goes first because the row refuses to select a locked pip.
    town->UnlockCharacter();
    town->SelectCharacter();
    // The info bar on this pip no longer offers it.
    if (::CharacterInfoPanel* bar = UIManager::_characterInfoPanel.Get(); bar && bar->character.Get() == town)
        if (SceneObject* buy = bar->Btn_ActiveCharacter.Get()) buy->SetActive(false);
    // The card may still be open behind the question, so its amount and button are brought up to
    // date here.
    if (PlayerAmount) PlayerAmount->SetText(std::to_string(wallet->Softcurreny_Amount()));
    if (Button* buy = ActivateButton.Get()) buy->interactable = false;
}
