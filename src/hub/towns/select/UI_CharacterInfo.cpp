/*
 * Shows one pip on a card and sells it or its skins. LoadCharacterInfo stores the pip, its id and
 * its lock, fills the widgets, and lets SetMenuStyle choose the owned or the locked look. Continue
 * reads that stored state to decide what to buy, and isSkinSelected is the switch: false means the
 * pip itself is for sale, true means the skin at activeSkinID. Purchases and skin choices are
 * reported through the two events. Widgets are tested before use, so a card may lack some of them.
 */
#include "hub/towns/select/UI_CharacterInfo.h"

#include "core/data/PersistantData.h"
#include "flight/pip/CharacterInfo.h"
#include "hub/lineup/UI_CharacterButton.h"
#include "hub/towns/lineup/TownWallet.h"
#include "hub/towns/select/SelectText.h"
#include "hub/towns/select/UI_CharacterSkinButton.h"
#include "hub/towns/select/UI_PipSelectButton.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/TweenAnimation.h"

void UI_CharacterInfo::Describe(Type<UI_CharacterInfo>& type) {
    type.FIELD(OnSkinButtonClicked).FIELD(OnCharacterBuyClicked).FIELD(characterName).FIELD(mainPanel);
    type.FIELD(LockIcon).FIELD(speed).FIELD(agility).FIELD(weight).FIELD(SliderBg1).FIELD(SliderBg2);
    type.FIELD(SliderBg3).FIELD(MainBG).FIELD(Spacer).FIELD(SpeedIcon).FIELD(AgilityIcon).FIELD(WeightIcon);
    type.FIELD(SpeedText).FIELD(AgilityText).FIELD(WeightText).FIELD(SkinButtonsPanel).FIELD(ConfirmPanel);
    type.FIELD(ConfirmButton).FIELD(CancelButton).FIELD(BuyCostText).FIELD(confirmTextField);
    type.FIELD(confirmBuyMessage)
        .FIELD(C_HeaderText_Unlocked)
        .FIELD(C_StatsText_Unlocked)
        .FIELD(C_UnlockedBG);
    type.FIELD(C_HeaderText_Locked)
        .FIELD(C_StatsText_Locked)
        .FIELD(C_LockedBG)
        .FIELD(ui_pipSkinSelectButtons);
    type.FIELD(activeCharacter).FIELD(activeCharacterID).FIELD(activeSkinID).FIELD(previousSkin);
    type.FIELD(IsUnlocked).FIELD(isSkinSelected).FIELD(charButton).FIELD(unlockedStyle).FIELD(_isOpen);
    type.ACTION(OpenClose)
        .ACTION(OpenPanel)
        .ACTION(ClosePanel)
        .ACTION(LoadCharacterInfo)
        .ACTION(SetMenuStyle);
    type.ACTION(SelectSkin).ACTION(Cancel).ACTION(Continue);
}

void UI_CharacterInfo::OnStart() { ClosePanel(); }

void UI_CharacterInfo::ClosePanel() {
    SceneObject* panel = mainPanel.Get();
    // Set when the fold begins, not when it ends, so OpenClose during the 0.25 s turns the panel
    // round.
    _isOpen = false;
    if (!panel) return;
    Tweens::Kill(*panel, true);
    Tween(*panel).ScaleY(0, 0.25f).Ease(Ease::InOutSine).OnComplete([this] {
        // Fetched again because the panel may be gone by the time the fold ends.
        if (SceneObject* p = mainPanel.Get()) p->SetActive(false);
    });
}

void UI_CharacterInfo::OpenPanel() {
    SceneObject* panel = mainPanel.Get();
    _isOpen = true;
    if (!panel) return;
    panel->SetActive(true);
    // A fold still running has to be dropped here; its completion would switch the panel off again
    // after it was opened.
    Tweens::Kill(*panel);
    Tween(*panel).ScaleY(1, 0.25f).Ease(Ease::InOutSine);
}

void UI_CharacterInfo::OpenClose() {
    if (_isOpen)
        ClosePanel();
    else
        OpenPanel();
}

void UI_CharacterInfo::LoadCharacterInfo(CharacterInfo* info, int id, bool isUnlocked,
                                         Ref<UI_CharacterButton> button) {
    activeCharacter = info;
    activeCharacterID = id;
    IsUnlocked = isUnlocked;
    charButton = button;
    if (!info) return;
    if (CanvasText* name = characterName.Get()) name->SetText(info->CharacterName());
    // Ratings run up to 5 and the slider takes a fraction; the cast keeps the division in floats,
    // so a rating of 3 gives 0.6.
    if (Slider* s = speed.Get()) s->SetValue(static_cast<float>(info->Speed()) / 5);
    if (Slider* s = agility.Get()) s->SetValue(static_cast<float>(info->Agility()) / 5);
    if (Slider* s = weight.Get()) s->SetValue(static_cast<float>(info->Weight()) / 5);
    for (size_t k = 0; k < ui_pipSkinSelectButtons.size(); ++k)
        if (UI_CharacterSkinButton* skin = ui_pipSkinSelectButtons[k].Get()) {
            // The row of buttons is fixed, the number of skins is not: for a pip with two skins,
            // buttons 0 and 1 are loaded and the others hidden. Skins beyond the last button are
            // not shown.
            bool shown = k < info->skins.size();
            skin->Object().SetActive(shown);
            if (shown) skin->LoadButton(info, id, static_cast<int>(k));
        }
    if (isUnlocked) {
        // An owned pip has only skins left to sell, so Continue goes straight to its skin branch.
        isSkinSelected = true;
        if (Button* cancel = CancelButton.Get()) cancel->Object().SetActive(true);
    } else {
        isSkinSelected = false;
        SetMenuStyle();
        if (Button* cancel = CancelButton.Get()) cancel->Object().SetActive(false);
        if (CanvasText* text = confirmTextField.Get()) {
            text->SetText(SelectText::Format(confirmBuyMessage, info->CharacterName()));
            text->Object().SetActive(false);
        }
        if (CanvasText* cost = BuyCostText.Get()) cost->SetText(std::to_string(info->Cost()));
        if (Button* confirm = ConfirmButton.Get()) {
            // Each load of a locked pip adds the listener again. Without the clearing, one tap
            // could run Continue twice: the first run buys the pip and sets isSkinSelected, and
            // the second would then go on to the chosen skin.
            confirm->onClick.Clear();
            confirm->onClick.listeners.Add(this, &UI_CharacterInfo::Continue);
        }
    }
    // The card takes the look of the pip it now shows, owned or not.
    if (isUnlocked) SetMenuStyle();
}

void UI_CharacterInfo::SetMenuStyle() {
    // The punch plays only when the look changes, as from an owned pip to a locked one. The
    // colours below are applied either way, so the first pip shown is styled even when it matches
    // the starting value of unlockedStyle.
    if (IsUnlocked != unlockedStyle) {
        if (SceneObject* panel = mainPanel.Get()) {
            Tweens::Kill(*panel);
            Tween(*panel).PunchScale(Vec3(-1, 0.1f, 0.1f), 0.25f, 1, 0.25f).Ease(Ease::InOutBack);
        }
        unlockedStyle = IsUnlocked;
    }
    ApplyStyle(IsUnlocked);
}

void UI_CharacterInfo::ApplyStyle(bool open) {
    auto tint = [](const Ref<CanvasImage>& image, Color c) {
        if (CanvasImage* i = image.Get()) i->color = c;
    };
    auto tintText = [](const Ref<CanvasText>& text, Color c) {
        if (CanvasText* t = text.Get()) t->color = c;
    };
    Color header = open ? C_HeaderText_Unlocked : C_HeaderText_Locked;
    Color stats = open ? C_StatsText_Unlocked : C_StatsText_Locked;
    if (SceneObject* lock = LockIcon.Get()) lock->SetActive(!open);
    tint(MainBG, open ? C_UnlockedBG : C_LockedBG);
    for (const Ref<CanvasImage>* image : {&Spacer, &SliderBg1, &SliderBg2, &SliderBg3}) tint(*image, header);
    for (const Ref<CanvasImage>* image : {&SpeedIcon, &AgilityIcon, &WeightIcon}) tint(*image, stats);
    for (const Ref<CanvasText>* text : {&SpeedText, &AgilityText, &WeightText}) tintText(*text, stats);
    // The skins and the offer to buy are never shown together; the lock decides which one is.
    if (SceneObject* skins = SkinButtonsPanel.Get()) skins->SetActive(open);
    if (SceneObject* confirm = ConfirmPanel.Get()) confirm->SetActive(!open);
}

void UI_CharacterInfo::SelectSkin(int i) {
    if (Button* cancel = CancelButton.Get()) cancel->Object().SetActive(true);
    // An index outside the row falls back to the first skin instead of being ignored.
    if (i < 0 || i >= static_cast<int>(ui_pipSkinSelectButtons.size())) i = 0;
    activeSkinID = i;
    PersistantData::selectedPipSkinID = i;
    for (size_t k = 0; k < ui_pipSkinSelectButtons.size(); ++k)
        if (UI_CharacterSkinButton* skin = ui_pipSkinSelectButtons[k].Get())
            skin->SelectButton(static_cast<int>(k) == i);
    // Raised after activeSkinID is stored, because UI_CharacterSelect reads it from the card in
    // its listener.
    if (OnSkinButtonClicked.HasListeners()) OnSkinButtonClicked.Raise();
}

void UI_CharacterInfo::Cancel() { SelectSkin(previousSkin); }

void UI_CharacterInfo::Continue() {
    if (!activeCharacter) return;
    Currency* wallet = TownWallet::Find();
    // This stage sells the pip. Each way through it that succeeds sets isSkinSelected, so the next
    // press deals with the skin.
    if (!isSkinSelected) {
        // The pip: never paid for once it is owned, whichever town bought it.
        if (IsUnlocked || SaveStore::Exists(UI_PipSelectButton::PipKey(activeCharacterID))) {
            IsUnlocked = true;
            isSkinSelected = true;
            SetMenuStyle();
            return;
        }
        // A missing wallet or a refused payment leaves the card and the save as they were.
        if (!wallet || !wallet->PaySoftCurrency(activeCharacter->Cost())) return;
        IsUnlocked = true;
        isSkinSelected = true;
        // Saved before the event is raised: its listener, UI_CharacterSelect::ReloadLocks, has the
        // pip buttons load their locks again. It does not reload this card, so the card restyles
        // itself here.
        SaveStore::Save(UI_PipSelectButton::PipKey(activeCharacterID), true);
        SetMenuStyle();
        if (OnCharacterBuyClicked.HasListeners()) OnCharacterBuyClicked.Raise();
        return;
    }
    UI_CharacterSkinButton* skin =
        activeSkinID >= 0 && activeSkinID < static_cast<int>(ui_pipSkinSelectButtons.size())
            ? ui_pipSkinSelectButtons[static_cast<size_t>(activeSkinID)].Get()
            : nullptr;
    // An owned skin, an empty button slot or a button without a skin ends here, before the wallet
    // is asked.
    if (!skin || !skin->_skin || skin->skinState == SkinState::Unlocked) return;
    if (!wallet || !wallet->PaySoftCurrency(skin->_skin->cost)) return;
    IsUnlocked = true;
    // Reached only once the payment has gone through, so a skin that was not paid for stays
    // locked.
    skin->SaveSkinUnlock();
    SetMenuStyle();
}
