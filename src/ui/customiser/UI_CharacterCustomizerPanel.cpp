/*
 * Runs the customiser's preview, from dressing it as the selected pip to putting the result on the
 * line-up. OpenPanel blanks the view and LoadCharacter fills it a moment later; each choice then
 * passes through SelectItem, which updates the combiner, the tiles, the buy button and the hint
 * together. Ownership and unlock state are asked of partsCatalog each time rather than stored,
 * while unlockableSet carries the offered set from SetupBuyButton to BuyItemPressed and
 * BuyItemSuccess. ClosePanel first undoes an unowned choice, then applies and saves the
 * combination, so those two steps must stay in that order.
 */
#include "ui/customiser/UI_CharacterCustomizerPanel.h"

#include <fmt/format.h>

#include "core/analytics/AnalyticsServices.h"
#include "core/data/GameplayData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "hub/gifts/GiftManager.h"
#include "hub/lineup/UI_CharacterButton.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "hub/parts/PipParts.h"
#include "hub/parts/SkinCombiner.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"
#include "platform/Slider.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Manager.h"
#include "ui/core/UiSound.h"
#include "ui/customiser/UI_CharacterCustomizerElements.h"
#include "ui/customiser/UI_ElementButton.h"

namespace {
// Tries the global soft currency first, then the UI manager's, and searches the scene last. The
// result can still be null, so callers test it.
Currency* Wallet() {
    if (Globals* globals = Globals::GameGlobals.Get())
        if (globals->softCurrency) return globals->softCurrency.Get();
    if (UI_Manager* ui = FindAnyOfType<UI_Manager>(true))
        if (ui->ui_currency) return ui->ui_currency.Get();
    return FindAnyOfType<Currency>(true);
}
/// The line-up's button of the selected pip; null outside the hub or with nothing selected.
UI_CharacterButton* SelectedButton() {
    UI_Manager* ui = FindAnyOfType<UI_Manager>(true);
    UI_CharacterSelectManager* lineUp = ui ? ui->ui_characterSelectManager.Get() : nullptr;
    if (!lineUp) lineUp = FindAnyOfType<UI_CharacterSelectManager>(true);
    // The stored position is an index into the line-up's buttons. It can be -1 for no selection,
    // and it can lie past the end of a shorter line-up, so both ends are checked before the cast
    // to size_t.
    int at = PersistantData::selectedPipListLoc;
    if (!lineUp || at < 0 || at >= static_cast<int>(lineUp->LevelCharacter_buttons.size())) return nullptr;
    return lineUp->LevelCharacter_buttons[static_cast<size_t>(at)].Get();
}
}  // namespace

// Registers fields and actions under their own names. OpenPanel also names LoadCharacter as a
// string, so a rename has to change both places. The raw pointers unlockableSet and _charInfo are
// not registered; they are set only while the panel runs.
void UI_CharacterCustomizerPanel::Describe(Type<UI_CharacterCustomizerPanel>& type) {
    type.FIELD(ui_characterElements)
        .FIELD(mainPanel)
        .FIELD(mainPanelGroup)
        .FIELD(_mainModel)
        .FIELD(_characterName);
    type.FIELD(skinCombiner)
        .FIELD(skinLoader)
        .FIELD(_skinCombo)
        .FIELD(buyNowButton)
        .FIELD(buyNowButton_Amount);
    type.FIELD(hintLabel).FIELD(speed).FIELD(agility).FIELD(weight).FIELD(pressedButton).FIELD(partsCatalog);
    type.FIELD(characterCatalog).FIELD(_startScale).FIELD(_activeCharID).FIELD(_oldSelection);
    type.FIELD(_currentSelection).FIELD(_currentType);
    type.ACTION(OpenPanel).ACTION(ClosePanel).ACTION(HideCharacter).ACTION(BuyItemPressed);
    type.ACTION(SelectLastItem).ACTION(ResetToUnlockedChoice).ACTION(SetupBuyButton).ACTION(HideBuyButton);
    type.ACTION(CloseCurrencyPanel).ACTION(LoadCharacter).ACTION(ShowCharacter).ACTION(ApplyToCharacter);
    type.ACTION(BuyItemSuccess);
}

// Fills in only the component references that are still empty, so one assigned beforehand is kept.
void UI_CharacterCustomizerPanel::OnCreate() {
    if (!mainPanelGroup && mainPanel) mainPanelGroup = mainPanel->Object().GetComponent<CanvasGroup>();
    // Must be read before the first OpenPanel, which sets the scale to zero; ShowCharacter grows
    // the preview back to this value. Only x is kept, so the model is taken to be scaled evenly.
    if (_mainModel) _startScale = _mainModel->Object().LocalScale().x;
    if (!skinCombiner && _mainModel) skinCombiner = _mainModel->Object().GetComponent<SkinCombiner>();
    if (!skinLoader && _mainModel) skinLoader = _mainModel->Object().GetComponent<CharacterSkinLoader>();
    // The gameplay data's catalogue replaces one already set on the field; the resource is loaded
    // only when neither gives one.
    if (Globals* globals = Globals::GameGlobals.Get())
        if (globals->gameplayData && globals->gameplayData->PartsCatalog())
            partsCatalog = globals->gameplayData->PartsCatalog();
    if (!partsCatalog) partsCatalog = Resources::TryLoad<PipParts>("PipPartCatalog");
    HideBuyButton();
}

// Without a catalogue nothing counts as owned, and FindSet likewise finds nothing.
bool UI_CharacterCustomizerPanel::IsOwned(int id) const { return partsCatalog && partsCatalog->OwnItem(id); }

const Lumo::skins::Set* UI_CharacterCustomizerPanel::FindSet(int id) const {
    return partsCatalog ? partsCatalog->GetItemOnID(id) : nullptr;
}

void UI_CharacterCustomizerPanel::OpenPanel() {
    if (_mainModel) {
        // ClosePanel leaves the preview inactive when its shrink ends, so it is switched on here.
        // A shrink still running is killed before the scale is zeroed, as it would go on changing
        // the scale.
        _mainModel->Object().SetActive(true);
        Tweens::Kill(_mainModel->Object());
        _mainModel->Object().SetLocalScale(Vec3(0));
    }
    // Sliders start from zero so that SetStats can sweep them up; a sweep left from the last
    // opening would overwrite the zero.
    for (Slider* s : {speed.Get(), agility.Get(), weight.Get()})
        if (s) {
            Tweens::Kill(*s);
            s->SetValue(0);
        }
    CloseCurrencyPanel();
    if (_characterName) _characterName->SetText("");
    if (hintLabel) hintLabel->SetText("");
    // Until this delayed call runs, the name is blank, the sliders are at zero and the preview has
    // no size.
    CallLater("LoadCharacter", 0.25f);
    if (mainPanelGroup) {
        mainPanelGroup->interactable = true;
        Tweens::Kill(mainPanelGroup);
        Tween(mainPanelGroup).Fade(1, 0.01f);
    }
    // This selection comes before LoadCharacter, which selects the Hair category itself once the
    // preview is dressed.
    if (ui_characterElements) ui_characterElements->SelectCatagoryID(1);
}

void UI_CharacterCustomizerPanel::LoadCharacter() {
    _activeCharID = PersistantData::selectedPipID;
    // With no active combination the default one is used. This copy stays unchanged until the next
    // load, and ResetToUnlockedChoice falls back on it.
    _skinCombo = PersistantData::activeSkinCombo.value_or(PersistantData::DefaultSkinCombo());
    if (skinLoader) {
        // The combination and the pip id are both handed over before SetupSkin dresses the figure.
        skinLoader->SetSkinCombo(_skinCombo);
        skinLoader->_character = _activeCharID;
        skinLoader->SetupSkin();
    }
    // The selected line-up pip's record; else the selection's, else the catalogue's by pip id.
    UI_CharacterButton* button = SelectedButton();
    _charInfo =
        button && button->characterInfo ? button->characterInfo : PersistantData::selectedCharacterInfo;
    if (!_charInfo && characterCatalog) {
        const auto& records = characterCatalog->CharacterInfos();
        // A negative id is read as 0, so -1 gives the first record. An id past the end, such as 7
        // among 5 records, leaves _charInfo null: the name then stays blank and SetStats returns
        // at once.
        int id = _activeCharID < 0 ? 0 : _activeCharID;
        if (id < static_cast<int>(records.size())) _charInfo = records[static_cast<size_t>(id)];
    }
    if (_characterName && _charInfo)
        _characterName->SetText(fmt::format("<b>{}</b>", _charInfo->CharacterName()));
    ShowCharacter();
    SetStats(_charInfo);
    if (ui_characterElements) ui_characterElements->SelectCatagory(CoreType::Hair);
}

// Grows the preview from its present scale to _startScale, overshooting slightly on the way. It
// does not activate the object, so OpenPanel has to have done that.
void UI_CharacterCustomizerPanel::ShowCharacter() {
    if (!_mainModel) return;
    Tweens::Kill(_mainModel->Object());
    Tween(_mainModel->Object()).Scale(_startScale, 0.25f).Delay(0.05f).Ease(Ease::OutBack);
    PlayUiSound(SFXenums::CC_CharacterAppear);
}

void UI_CharacterCustomizerPanel::SetStats(const CharacterInfo* info) {
    if (!info) return;
    struct Rating {
        Slider* slider;
        int value;
        float delay;
    };
    // Ratings are divided by 5 to fit the slider: 3 goes to 0.6 and 5 to 1. The staggered delays
    // start the one-second sweeps at 0, 0.25 and 0.5 seconds, so the last ends after 1.5.
    for (Rating r : {Rating{speed.Get(), info->Speed(), 0.0f}, Rating{agility.Get(), info->Agility(), 0.25f},
                     Rating{weight.Get(), info->Weight(), 0.5f}})
        if (r.slider) Tween(*r.slider).Value(static_cast<float>(r.value) / 5.0f, 1.0f).Delay(r.delay);
}

// Handles taps and resets alike. A reset passes a null button, which clears the pressed tile and
// offers nothing for sale.
void UI_CharacterCustomizerPanel::SelectItem(CoreType cat, int id, UI_ElementButton* button) {
    if (SkinCombiner* combiner = skinCombiner.Get()) {
        // The replaced choice must be read before SetChoiceID overwrites it, and it is remembered
        // only when owned. Wearing owned 4 and trying unowned 9, then unowned 12, stores 4 and
        // keeps it, so a reset returns to 4 and not to 9.
        if (IsOwned(combiner->ChoiceID(cat))) _oldSelection = combiner->ChoiceID(cat);
        combiner->SetChoiceID(cat, id);
    }
    _currentSelection = id;
    _currentType = cat;
    // The flag is cleared before SetUnlockState, because that method calls Select again on a tile
    // still marked as selected.
    if (UI_ElementButton* previous = pressedButton.Get(); previous && previous != button) {
        previous->_isSelected = false;
        previous->SetUnlockState();
        previous->HideBuyNowPanel();
    }
    pressedButton = button;
    // Applied after the new id is in the combiner, so that the preview shows the part just chosen.
    if (skinCombiner) skinCombiner->Apply();
    bool forSale = partsCatalog && partsCatalog->IsItemUnlocked(id) && !IsOwned(id);
    if (forSale && button)
        SetupBuyButton(id);
    else
        HideBuyButton();
    ShowHint(id);
    PlayUiSound(SFXenums::CC_ItemSelect);
    // The pip chirps at a part of its own put back on.
    if (!forSale && IsOwned(id)) PlayUiSound(SFXenums::Voice_Pip_Short);
}

// A call for any other category does nothing, as _currentSelection belongs to _currentType alone.
void UI_CharacterCustomizerPanel::SelectLastItem(CoreType cat) {
    if (cat == _currentType) SelectItem(cat, _currentSelection, pressedButton.Get());
}

void UI_CharacterCustomizerPanel::ResetToUnlockedChoice() {
    // None means that nothing has been chosen yet, so there is nothing to undo.
    if (_currentType == CoreType::None || IsOwned(_currentSelection)) return;
    const Lumo::skins::Set* old = FindSet(_oldSelection);
    // _oldSelection survives a change of category, so its type has to be compared. If hair 4 was
    // remembered and the current choice is of another kind, putting 4 back would place a hair id
    // in the wrong slot.
    if (old && old->Type == _currentType && IsOwned(_oldSelection)) {
        SelectItem(_currentType, _oldSelection, nullptr);
        return;
    }
    // No owned choice of this kind was replaced (a pip whose own default is not owned, say): the part
    // the pip wore when the panel opened goes back on, never a set of another kind.
    auto worn = _skinCombo.find(_currentType);
    // Skipped when the worn part is the current choice itself, since selecting it again would
    // change nothing.
    if (worn != _skinCombo.end() && worn->second != _currentSelection)
        SelectItem(_currentType, worn->second, nullptr);
}

void UI_CharacterCustomizerPanel::SetupBuyButton(int id) {
    const Lumo::skins::Set* set = FindSet(id);
    // Stored before the checks below, so a stored set is not proof that it may be bought;
    // BuyItemPressed tests it again.
    unlockableSet = set;
    // Never offered again once owned: a bought set stays bought.
    if (!set || !set->premiumReward || IsOwned(id)) {
        if (set && IsOwned(id)) HideBuyButton();
        return;
    }
    if (buyNowButton) {
        buyNowButton->Object().SetActive(true);
        buyNowButton->interactable = true;
    }
    if (buyNowButton_Amount) buyNowButton_Amount->SetText(fmt::format("{}", set->Costs));
}

// Hides the button only. unlockableSet is kept, which lets CloseCurrencyPanel offer the set again
// and lets BuyItemPressed hide the button before it pays.
void UI_CharacterCustomizerPanel::HideBuyButton() {
    if (buyNowButton) buyNowButton->Object().SetActive(false);
}

void UI_CharacterCustomizerPanel::CloseCurrencyPanel() {
    if (Currency* wallet = Wallet()) wallet->CloseBuyCurrency();
    // A set held from before is offered again only while it is still for sale.
    if (unlockableSet && !IsOwned(unlockableSet->ID) && partsCatalog &&
        partsCatalog->IsItemUnlocked(unlockableSet->ID))
        SetupBuyButton(unlockableSet->ID);
    else
        HideBuyButton();
}

void UI_CharacterCustomizerPanel::BuyItemPressed() {
    const Lumo::skins::Set* set = unlockableSet;
    if (!set || !partsCatalog) return;
    // An owned set is never paid for; one whose gift is not open yet cannot be bought.
    if (IsOwned(set->ID) || !partsCatalog->IsItemUnlocked(set->ID) || !set->premiumReward) {
        HideBuyButton();
        return;
    }
    Currency* wallet = Wallet();
    if (!wallet || !wallet->CanPaySoftcurrency(set->Costs, true)) {
        // Too few flowers: the price shakes its head.
        if (buyNowButton) {
            // Ends a shake still running, so that quick presses do not run two of them on the
            // button at once.
            Tweens::Kill(buyNowButton->Object(), true);
            Tween(buyNowButton->Object()).PunchPosition(Vec3(18, 0, 0), 0.35f, 8, 0.6f);
        }
        PlayUiSound(SFXenums::UI_Negative);
        return;
    }
    AnalyticsServices::UsageCustomEvent("Unlock Item", {{"Type", EnumName(set->Type)}, {"Name", set->name}});
    HideBuyButton();
    // Only a payment that reports success goes on to BuyItemSuccess, which grants the set still
    // held in unlockableSet.
    if (!wallet->PaySoftCurrency(set->Costs)) return;
    BuyItemSuccess();
}

void UI_CharacterCustomizerPanel::BuyItemSuccess() {
    // A local copy, because the field is cleared below while the hint still needs the set's ID.
    const Lumo::skins::Set* set = unlockableSet;
    if (!set || !partsCatalog) return;
    // Claimed before ShowHint, which asks for ownership again and would otherwise still name a
    // price.
    partsCatalog->ClaimOwnedItem(set->ID);
    // With the field empty, another press of the buy button returns at its first check.
    unlockableSet = nullptr;
    // The tile repaints a quarter of a second later, when the set already counts as owned. The
    // string has to match the method's name in UI_ElementButton.
    if (pressedButton) pressedButton->CallLater("SetUnlockState", 0.25f);
    if (UI_Manager* ui = FindAnyOfType<UI_Manager>(true))
        if (ui->ui_particles) ui->ui_particles->Play();
    ShowHint(set->ID);
    PlayUiSound(SFXenums::CC_BuyItem);
    PlayUiSound(SFXenums::Voice_Pip_Long);
}

void UI_CharacterCustomizerPanel::ApplyToCharacter() {
    if (PersistantData::selectedPipListLoc == -1 || !skinLoader) return;
    // Taken from the preview's loader, as _skinCombo still holds what was read when the panel
    // loaded.
    CharacterSkinLoader::SkinCombo combo = skinLoader->GetSkinCombo();
    skinLoader->SetSkinCombo(combo);
    _activeCharID = PersistantData::selectedPipID;
    skinLoader->_character = _activeCharID;
    // Copies, never one shared dictionary: the selection and the pip each hold their own.
    PersistantData::activeSkinCombo = combo;
    // The selected line-up pip wears it and saves it; without a line-up (a scene of its own) every
    // other figure of that pip does, and the preview saves it.
    UI_CharacterButton* button = SelectedButton();
    CharacterSkinLoader* lineUpLoader = button ? button->characterSkinLoader.Get() : nullptr;
    if (lineUpLoader) {
        lineUpLoader->SetSkinCombo(combo);
        // The figure is given the combination, dressed in it, and only then saved.
        lineUpLoader->SetupSkin();
        lineUpLoader->SaveCurrentSetup();
    } else {
        for (CharacterSkinLoader* loader : FindAllOfType<CharacterSkinLoader>(true)) {
            // Passes over the preview itself, which has the combination already, and figures of
            // other pips.
            if (loader == skinLoader.Get() || loader->_character != _activeCharID) continue;
            loader->SetSkinCombo(combo);
            loader->SetupSkin();
        }
        skinLoader->SaveCurrentSetup();
    }
    PlayUiSound(SFXenums::Voice_Pip_Med);
}

void UI_CharacterCustomizerPanel::ClosePanel() {
    // Comes before ApplyToCharacter, so that the owned part which a trial replaced is back on
    // before the combination is saved.
    ResetToUnlockedChoice();
    if (_characterName) _characterName->SetText("");
    ApplyToCharacter();
    HideBuyButton();
    if (Currency* wallet = Wallet()) {
        UIAnimation* animation = Globals::GameGlobals ? Globals::GameGlobals->uiAnimation.Get() : nullptr;
        if (animation) animation->OpenUIPanel(&wallet->Object(), 2000);
    }
    if (mainPanelGroup) {
        Tweens::Kill(mainPanelGroup);
        Tween(mainPanelGroup).Fade(0, 1.0f);
        // Input stops at once, while the fade goes on for a second.
        mainPanelGroup->interactable = false;
    }
    if (_mainModel) {
        SceneObject* preview = &_mainModel->Object();
        Tweens::Kill(*preview);
        // The shrink waits 0.25 seconds and lasts as long again, so the preview is switched off
        // about half a second after closing.
        Tween(*preview).Scale(0, 0.25f).Delay(0.25f).Ease(Ease::OutBack).OnComplete([preview] {
            preview->SetActive(false);
        });
    }
}

// Unlike ClosePanel, this leaves the object active, so ShowCharacter alone can bring it back.
void UI_CharacterCustomizerPanel::HideCharacter() {
    if (!_mainModel) return;
    Tweens::Kill(_mainModel->Object());
    Tween(_mainModel->Object()).Scale(0, 0.25f).Ease(Ease::OutBack);
}

void UI_CharacterCustomizerPanel::ShowHint(int id) {
    if (!hintLabel) return;
    const Lumo::skins::Set* set = FindSet(id);
    // An id without a set empties the line, so the hint of the previous choice does not linger.
    hintLabel->SetText(set ? HintFor(*set) : std::string());
}

// Tests run from owned to unlocked to locked, so a set that is both owned and unlocked reads as
// owned and shows no price.
std::string UI_CharacterCustomizerPanel::HintFor(const Lumo::skins::Set& set) const {
    std::string name = fmt::format("<b>{}</b>", set.name);
    if (IsOwned(set.ID)) return fmt::format("{}  -  yours to wear", name);
    if (partsCatalog && partsCatalog->IsItemUnlocked(set.ID))
        return fmt::format("{}  -  buy it for {} flowers", name, set.Costs);
    // Which gift brings it: the first whose picture is the set's icon.
    if (Globals* globals = Globals::GameGlobals.Get())
        if (GiftManager* gifts = globals->giftManager.Get())
            for (const RewardSet& gift : gifts->gifts) {
                // A set without an icon is passed over, since its null sprite would match any gift
                // that has none either.
                if (!set.sprite || gift.sprite != set.sprite) continue;
                // Has to be tested before the star count, because this moment stands for a time
                // trial and not for a number of stars.
                if (gift.rewardMoment == RewardSet::RewardMoment::extra)
                    return fmt::format("{}  -  a gift for the time trial of level {}", name, gift.level + 1);
                // The moment's value counts from zero, so 0 reads "1 star" and 2 reads "3 stars".
                // Levels do too: stored level 4 is shown as level 5.
                int stars = static_cast<int>(gift.rewardMoment) + 1;
                return fmt::format("{}  -  a gift for {} star{} in level {}", name, stars,
                                   stars == 1 ? "" : "s", gift.level + 1);
            }
    // Reached when no gift carries the icon, or when there are no globals or no gift manager to
    // ask.
    return fmt::format("{}  -  comes in a gift: earn stars in the levels", name);
}
