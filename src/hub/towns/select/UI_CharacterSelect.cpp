/*
 * Runs the pip select, from spawning its buttons to paying for what is locked. A tap goes through
 * SelectCharacter or SelectSkin, which move activeButton and activeSkinButton and end in
 * SetUnlockButton; that either stores the choice in PersistantData or shows the unlock button.
 * Unlock puts the price in a dialog and notes it in _offer, and UnlockItem checks that note, pays
 * and saves. ShowInfo loads the info card with the chosen pip, and the card's events come back
 * through ReloadLocks and SelectSkin. The buttons are spawned in OnCreate because OnStart loads
 * and binds them.
 */
#include "hub/towns/select/UI_CharacterSelect.h"

#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "core/data/PersistantData.h"
#include "flight/pip/CharacterInfo.h"
#include "hub/towns/lineup/TownWallet.h"
#include "hub/towns/select/SelectText.h"
#include "hub/towns/select/UI_CharacterInfo.h"
#include "hub/towns/select/UI_PipSelectButton.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Confirm.h"
#include "ui/core/UI_Manager.h"

void UI_CharacterSelect::Describe(Type<UI_CharacterSelect>& type) {
    type.FIELD(levelCat).FIELD(UI_Animation).FIELD(UI_CharacterInfo).FIELD(UI_CharacterSelectPanel);
    type.FIELD(UI_PipSelectbutton).FIELD(UI_PipSelectSkinbutton).FIELD(CharacterCatalog).FIELD(UI_Header);
    type.FIELD(PipSelectButtonsPanel).FIELD(PipSelectSkinsButtonsPanel).FIELD(Btn_UnlockNow);
    type.FIELD(ui_pipSelectButtons)
        .FIELD(ui_pipSkinSelectButtons)
        .FIELD(activeButton)
        .FIELD(activeSkinButton);
    type.FIELD(OnButtonPressed).FIELD(OnBuyMoreCurrency).FIELD(ValidCharacterSelected);
    type.FIELD(UnlockCharacterTitle).FIELD(NotEnoughCurrency).FIELD(UnlockMsg);
    type.ACTION(ui_LoadCharacterSelect).ACTION(SelectCharacter).ACTION(SelectSkin).ACTION(LoadSkinButtons);
    type.ACTION(SetUnlockButton)
        .ACTION(Unlock)
        .ACTION(UnlockItem)
        .ACTION(ReloadLocks)
        .ACTION(BuyMoreCurrency);
    type.ACTION(HeaderText);
}

void UI_CharacterSelect::OnCreate() {
    ui_pipSelectButtons.clear();
    ui_pipSkinSelectButtons.clear();
    Scene* scene = Object().GetScene();
    if (CharacterCatalog && UI_PipSelectbutton && PipSelectButtonsPanel) {
        const auto& pips = CharacterCatalog->CharacterInfos();
        for (size_t i = 0; i < pips.size(); ++i) {
            SceneObject* copy = scene->Spawn(*UI_PipSelectbutton, PipSelectButtonsPanel.Get(), Vec3(0));
            copy->SetName("Pip" + std::to_string(i));
            // One entry is added per pip, even if the copy has no such component, so that an index
            // here is also the index in the catalogue. OnStart and SelectCharacter rely on that.
            ui_pipSelectButtons.push_back(copy->GetComponent<UI_PipSelectButton>());
        }
    }
    if (UI_PipSelectSkinbutton && PipSelectSkinsButtonsPanel) {
        for (int k = 0; k < SkinButtonCount; ++k) {
            SceneObject* copy =
                scene->Spawn(*UI_PipSelectSkinbutton, PipSelectSkinsButtonsPanel.Get(), Vec3(0));
            copy->SetName("Skin" + std::to_string(k));
            // Skin buttons start hidden; LoadSkinButtons shows as many as the chosen pip needs.
            copy->SetActive(false);
            ui_pipSkinSelectButtons.push_back(copy->GetComponent<UI_PipSelectButton>());
        }
    }
}

void UI_CharacterSelect::OnStart() {
    for (size_t i = 0; i < ui_pipSelectButtons.size(); ++i) {
        UI_PipSelectButton* pip = ui_pipSelectButtons[i].Get();
        if (!pip) continue;
        pip->LoadButton(CharacterCatalog->CharacterInfos()[i], static_cast<int>(i));
        if (Button* button = pip->GetComponent<Button>()) {
            // Copied into the listener by value, since the loop variable is gone when the tap
            // comes.
            int index = static_cast<int>(i);
            button->onClick.listeners.Add(
                this, [this, index] { SelectCharacter(index); }, this);
        }
    }
    for (size_t k = 0; k < ui_pipSkinSelectButtons.size(); ++k)
        if (UI_PipSelectButton* skin = ui_pipSkinSelectButtons[k].Get())
            if (Button* button = skin->GetComponent<Button>()) {
                int index = static_cast<int>(k);
                button->onClick.listeners.Add(
                    this, [this, index] { SelectSkin(index); }, this);
            }
    // The card's own purchases and skin choices are the select's too.
    if (::UI_CharacterInfo* info = UI_CharacterInfo.Get()) {
        // The field UI_CharacterInfo hides the class of the same name inside this class, hence the
        // leading :: wherever the type is meant.
        info->OnCharacterBuyClicked.listeners.Add(this, &UI_CharacterSelect::ReloadLocks);
        info->OnSkinButtonClicked.listeners.Add(
            this,
            [this] {
                if (::UI_CharacterInfo* card = UI_CharacterInfo.Get()) SelectSkin(card->activeSkinID);
            },
            this);
    }
    // Passing true hides the unlock button whatever the locks say, as the panel is not open yet.
    SetUnlockButton(true);
    if (UIAnimation* animator = Animator()) {
        if (SceneObject* panel = UI_CharacterSelectPanel.Get()) animator->CloseUIPanel(panel, 2000);
        if (::UI_CharacterInfo* info = UI_CharacterInfo.Get()) animator->CloseUIPanel(&info->Object(), 2000);
    }
}

UIAnimation* UI_CharacterSelect::Animator() const {
    if (UIAnimation* animator = UI_Animation.Get()) return animator;
    return FindAnyOfType<UIAnimation>(true);
}

Currency* UI_CharacterSelect::Wallet() const {
    // The main scene's wallet when the select stands in it; a scene of its own carries one.
    if (UI_Manager* ui = FindAnyOfType<UI_Manager>(true))
        if (Currency* wallet = ui->ui_currency.Get()) return wallet;
    return TownWallet::Find();
}

// Null for an index outside the row, so callers can pass any number and test the result;
// SkinButton does the same.
UI_PipSelectButton* UI_CharacterSelect::PipButton(int i) const {
    if (i < 0 || i >= static_cast<int>(ui_pipSelectButtons.size())) return nullptr;
    return ui_pipSelectButtons[static_cast<size_t>(i)].Get();
}

UI_PipSelectButton* UI_CharacterSelect::SkinButton(int i) const {
    if (i < 0 || i >= static_cast<int>(ui_pipSkinSelectButtons.size())) return nullptr;
    return ui_pipSkinSelectButtons[static_cast<size_t>(i)].Get();
}

CharacterInfo* UI_CharacterSelect::ActivePip() const {
    UI_PipSelectButton* pip = PipButton(activeButton);
    return pip ? pip->characterInfo : nullptr;
}

std::string UI_CharacterSelect::HeaderText() const {
    int level = PersistantData::LevelToPlay;
    // A negative level stands for the workshop. Others are counted from 0 but shown from 1: level
    // 0 named "Meadow" reads "1. Meadow". Without level data the name stays empty and the number
    // remains.
    if (level < 0) return "Workshop";
    LevelData* data = levelCat ? levelCat->GetLevelData(level) : nullptr;
    return std::to_string(level + 1) + ". " + (data ? data->Name : std::string());
}

void UI_CharacterSelect::ui_LoadCharacterSelect() {
    if (CanvasText* header = UI_Header.Get()) header->SetText(HeaderText());
    if (UIAnimation* animator = Animator()) {
        if (SceneObject* panel = UI_CharacterSelectPanel.Get()) animator->OpenUIPanel(panel, 2000);
        if (::UI_CharacterInfo* info = UI_CharacterInfo.Get()) animator->OpenUIPanel(&info->Object(), 2000);
    }
    // Comes after the header and panels, and also loads the info card through ShowInfo.
    SelectCharacter(0);
}

void UI_CharacterSelect::SelectCharacter(int i) {
    UI_PipSelectButton* chosen = PipButton(i);
    if (!chosen) return;
    if (i != activeButton) {
        // Reset before SelectSkin(0), so that the skin index of the previous pip is not used to
        // deselect a button that LoadSkinButtons has just loaded for the new one.
        activeSkinButton = 0;
        if (UI_PipSelectButton* previous = PipButton(activeButton)) previous->Deselect();
        chosen->Select();
        activeButton = i;
        LoadSkinButtons();
        SelectSkin(0);
    } else if (chosen->state != UI_ButtonState::Selected) {
        // The index can match while the button is not selected, for example when the panel opens
        // on the pip that activeButton already names. The pip and its skins are then loaded as for
        // a new choice; a tap on a selected pip skips this and keeps its skin.
        activeSkinButton = 0;
        chosen->Select();
        LoadSkinButtons();
        SelectSkin(0);
    }
    SetUnlockButton(false);
    ShowInfo();
}

void UI_CharacterSelect::ShowInfo() {
    // The info card follows the chosen pip; its lock is the pip button's.
    ::UI_CharacterInfo* info = UI_CharacterInfo.Get();
    UI_PipSelectButton* pip = PipButton(activeButton);
    if (info && pip) info->LoadCharacterInfo(pip->characterInfo, activeButton, pip->IsUnlocked(), {});
}

void UI_CharacterSelect::LoadSkinButtons() {
    // All are hidden first, so buttons left over from a pip with more skins do not stay. Going
    // from four skins to two leaves buttons 0 and 1 visible.
    for (const Ref<UI_PipSelectButton>& skin : ui_pipSkinSelectButtons)
        if (skin) skin->Object().SetActive(false);
    CharacterInfo* info = ActivePip();
    if (!info) return;
    // Limited by both lists: skins beyond the last button are left out.
    size_t count = std::min(info->skins.size(), ui_pipSkinSelectButtons.size());
    for (size_t k = 0; k < count; ++k) {
        UI_PipSelectButton* skin = ui_pipSkinSelectButtons[k].Get();
        if (!skin) continue;
        skin->Object().SetActive(true);
        skin->LoadSkin(info, activeButton, static_cast<int>(k));
    }
}

void UI_CharacterSelect::SelectSkin(int i) {
    UI_PipSelectButton* chosen = SkinButton(i);
    if (chosen) {
        if (i != activeSkinButton) {
            if (UI_PipSelectButton* previous = SkinButton(activeSkinButton)) previous->Deselect();
            chosen->Select();
            activeSkinButton = i;
        } else if (chosen->state != UI_ButtonState::Selected) {
            chosen->Select();
        }
    }
    // Runs even when the index names no button, so the unlock button always matches the current
    // pair.
    SetUnlockButton(false);
}

// Settles whether the current pip and skin may be used. Either lock is enough to offer the unlock,
// and the choice in PersistantData is then left untouched here. With `disable` true the second
// branch is taken regardless of the locks.
void UI_CharacterSelect::SetUnlockButton(bool disable) {
    Button* unlockNow = Btn_UnlockNow.Get();
    // One tap on a new pip gets here twice, through SelectSkin and again from SelectCharacter. The
    // first punch has to end before the next starts, or the second would start from a scale that
    // is off its rest size.
    if (unlockNow) Tweens::Kill(unlockNow->Object(), true);
    UI_PipSelectButton* pip = PipButton(activeButton);
    UI_PipSelectButton* skin = SkinButton(activeSkinButton);
    bool pipLocked = pip && !pip->IsUnlocked();
    // A skin button counts only while it stands for a skin of the chosen pip.
    bool skinLocked = skin && skin->Object().ActiveSelf() && skin->Skin() && !skin->IsUnlocked();
    if ((pipLocked || skinLocked) && !disable) {
        if (unlockNow) {
            unlockNow->Object().SetActive(true);
            Tween(unlockNow->Object()).PunchScale(Vec3(1.2f), 0.25f, 2, 0.5f);
            // Cleared before adding, as this runs on each selection and the listeners would
            // otherwise pile up.
            unlockNow->onClick.Clear();
            unlockNow->onClick.listeners.Add(this, &UI_CharacterSelect::Unlock);
        }
        ValidCharacterSelected = false;
    } else {
        if (unlockNow) unlockNow->Object().SetActive(false);
        ValidCharacterSelected = true;
        PersistantData::selectedPipID = activeButton;
        PersistantData::selectedPipSkinID = activeSkinButton;
    }
    // Raised on both branches, after ValidCharacterSelected is set, so a listener can read the
    // result.
    if (OnButtonPressed.HasListeners()) OnButtonPressed.Raise();
}

void UI_CharacterSelect::Unlock() {
    UI_PipSelectButton* pip = PipButton(activeButton);
    CharacterInfo* info = ActivePip();
    UI_Confirm* dialog = UI_Confirm::Instance();
    if (!pip || !info || !dialog) return;
    Currency* wallet = Wallet();
    // Withdraws any earlier offer, so one that was left unanswered cannot be paid after this
    // point.
    _offer = {};
    auto notEnough = [&] {
        dialog->Confirm(NotEnoughCurrency, EventButton{"Get More!", {}, [this] { BuyMoreCurrency(); }},
                        std::nullopt, "Not Enough");
    };
    auto offer = [&](int price, const std::string& name, int skin) {
        // Records what the dialog is about, since the selection may move while it is open. A skin
        // of -1 means the pip itself. The answer runs after this method has returned, so its
        // callback captures only `this` and not the locals.
        _offer = {activeButton, skin};
        dialog->Confirm(SelectText::Format(UnlockMsg, std::to_string(price)),
                        EventButton{"Unlock!", {}, [this] { UnlockItem(); }}, std::nullopt,
                        SelectText::Format(UnlockCharacterTitle, name));
    };
    // The pip comes first: while it is locked, its own price is offered even if the chosen skin is
    // locked too.
    if (pip->IsUnlocked()) {
        UI_PipSelectButton* skinButton = SkinButton(activeSkinButton);
        const CharacterSkin* skin = skinButton ? skinButton->Skin() : nullptr;
        if (!skin || skinButton->IsUnlocked()) return;
        // Only asks whether the price can be met; the money is taken in UnlockItem.
        if (wallet && wallet->CanPaySoftcurrency(skin->cost, false))
            offer(skin->cost, SelectText::Shown(skin->skin), activeSkinButton);
        else
            notEnough();
        return;
    }
    if (wallet && wallet->CanPaySoftcurrency(info->Cost(), false))
        offer(info->Cost(), info->CharacterName(), -1);
    else
        notEnough();
}

void UI_CharacterSelect::CloseDialog() {
    if (UI_Confirm* dialog = UI_Confirm::Instance()) dialog->ClosePanel();
}

void UI_CharacterSelect::UnlockItem() {
    // The answer closes the dialog and uses its offer up, so that a second tap pays nothing; what is
    // owned by now is never paid for.
    CloseDialog();
    Offer offer = _offer;
    _offer = {};
    // A negative pip means no offer stands. An offer made for pip 2 also lapses if pip 3 is chosen
    // by the time the answer comes.
    if (offer.pip < 0 || offer.pip != activeButton) return;
    UI_PipSelectButton* pip = PipButton(activeButton);
    CharacterInfo* info = ActivePip();
    Currency* wallet = Wallet();
    if (!pip || !info) return;
    if (offer.skin >= 0) {
        UI_PipSelectButton* skinButton = SkinButton(offer.skin);
        const CharacterSkin* skin = skinButton ? skinButton->Skin() : nullptr;
        // Looked at again at the moment of paying, because the locks may have changed since the
        // dialog opened.
        if (!pip->IsUnlocked() || !skin || skinButton->IsUnlocked()) return;
        if (wallet && wallet->PaySoftCurrency(skin->cost)) {
            skinButton->SaveSkinUnlock();
            // Another skin may have been chosen meanwhile; the bought one is saved but does not
            // take the selection back.
            if (offer.skin == activeSkinButton) skinButton->Select();
            SetUnlockButton(false);
            return;
        }
    } else {
        if (pip->IsUnlocked()) return;
        if (wallet && wallet->PaySoftCurrency(info->Cost())) {
            pip->SaveCharacterUnlock();
            pip->Select();
            SetUnlockButton(false);
            // The card still shows the pip as locked; loading it again brings up the skins.
            ShowInfo();
            return;
        }
    }
    // Reached only when there is no wallet or the payment was refused; nothing has been saved
    // then.
    Log::Warning("wooops, that went wrong.");
}

void UI_CharacterSelect::ReloadLocks() {
    for (size_t i = 0; i < ui_pipSelectButtons.size(); ++i)
        if (UI_PipSelectButton* pip = ui_pipSelectButtons[i].Get()) {
            // Locks are read again for the whole row, then the active pip is selected again so
            // that it still stands out.
            pip->LoadCharacterLock();
            if (static_cast<int>(i) == activeButton) pip->Select();
        }
    LoadSkinButtons();
    if (UI_PipSelectButton* skin = SkinButton(activeSkinButton)) skin->Select();
    // Comes last, because it judges the locks that were just reloaded and hides the unlock button
    // if nothing is locked any more.
    SetUnlockButton(false);
}

void UI_CharacterSelect::BuyMoreCurrency() {
    CloseDialog();
    if (OnBuyMoreCurrency.HasListeners()) OnBuyMoreCurrency.Raise();
}
