/*
 * Draws one tile of the parts grid and passes its taps and purchases on to the panel. SetupButton
 * wires the clicks and finds the panel, so it has to run before LoadContent, which takes a set and
 * paints it. SetUnlockState paints the look for the set's status and, on a chosen tile, ends by
 * calling Select, which paints the selected look on top. Ownership and price checks go through the
 * panel and its catalogue; the tile itself keeps only the set, its last state and whether it is
 * selected.
 */
#include "ui/customiser/UI_ElementButton.h"

#include <fmt/format.h>

#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "hub/parts/PipParts.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/customiser/UI_CharacterCustomizerElements.h"
#include "ui/customiser/UI_CharacterCustomizerPanel.h"

void UI_ElementButton::Describe(Type<UI_ElementButton>& type) {
    type.FIELD(_localID).FIELD(itemState).FIELD(_isSelected).FIELD(_img).FIELD(_childImage).FIELD(_oldSprite);
    type.FIELD(_lockImage).FIELD(textHeader).FIELD(wearText).FIELD(lockedText).FIELD(buyText);
    type.FIELD(buyNowButton_Amount).FIELD(BuyNowPanel).FIELD(buyNowPanelGroup).FIELD(forSalePanel).FIELD(_gd);
    type.FIELD(ui_characterCustomizerPanel).FIELD(ui_characterCustomizerElements);
    type.ACTION(SetUnlockState).ACTION(Pressed).ACTION(Select).ACTION(DeSelect).ACTION(BuySelected);
    type.ACTION(HideBuyNowPanel);
}

void UI_ElementButton::OnCreate() {
    // Starts fully transparent, so that the first Select has something to fade in from.
    if (buyNowPanelGroup) buyNowPanelGroup->alpha = 0;
    if (BuyNowPanel) BuyNowPanel->Object().SetActive(false);
    if (forSalePanel) forSalePanel->SetActive(false);
}

void UI_ElementButton::SetupButton(int id, UI_CharacterCustomizerElements* ui) {
    if (Globals* globals = Globals::GameGlobals.Get()) _gd = globals->gameplayData;
    if (!_img) _img = Object().GetComponent<CanvasImage>();
    _localID = id;
    ui_characterCustomizerElements = ui;
    if (ui) ui_characterCustomizerPanel = ui->ui_characterCustomizerPanel;
    if (Button* press = Object().GetComponent<Button>()) {
        // Removing first keeps a single listener when the button is set up again; a second one
        // would make each tap run Pressed twice. Other listeners on the tile are left alone.
        press->onClick.listeners.Remove(this, &UI_ElementButton::Pressed);
        press->onClick.listeners.Add(this, &UI_ElementButton::Pressed);
    }
    if (BuyNowPanel) {
        // Here the whole list is emptied, so BuySelected ends up as the buy panel's only listener.
        BuyNowPanel->onClick.Clear();
        BuyNowPanel->onClick.listeners.Add(this, &UI_ElementButton::BuySelected);
    }
}

void UI_ElementButton::LoadContent(const Lumo::skins::Set* set) {
    _localSet = set;
    // A null set leaves the tile's look as it was, and Pressed, SetUnlockState and BuySelected
    // then have nothing to act on.
    if (!set) return;
    PipParts* parts = ui_characterCustomizerPanel ? ui_characterCustomizerPanel->partsCatalog : nullptr;
    // Claimed before SetUnlockState runs below, so that a default part is painted as owned from
    // its first showing.
    if (set->defaultUnlocked && parts) parts->ClaimOwnedItem(set->ID);
    if (_childImage) {
        // The authored sprite is saved once only. On a later load the image already holds the
        // previous set's icon, which would then be taken for the authored one.
        if (!_tookSprite) {
            _oldSprite = _childImage->sprite;
            _tookSprite = true;
        }
        _childImage->sprite = set->sprite ? set->sprite : _oldSprite;
        _childImage->preserveAspect = true;
    }
    SetUnlockState();
}

// Can be called at any time to bring the tile up to date with the catalogue, for example after a
// purchase.
void UI_ElementButton::SetUnlockState() {
    if (!_localSet) return;
    if (buyNowButton_Amount) buyNowButton_Amount->SetText(fmt::format("{}", _localSet->Costs));
    const UI_CharacterCustomizerPanel* panel = ui_characterCustomizerPanel.Get();
    const PipParts* parts = panel ? panel->partsCatalog : nullptr;
    // Without a panel both tests are false and the tile is painted as locked.
    bool owned = panel && panel->IsOwned(_localSet->ID);
    bool unlocked = parts && parts->IsItemUnlocked(_localSet->ID);
    const GameplayData* gd = _gd;
    auto look = [&](Sprite* tile, bool lockOn, Color lockColor, Color headerColor,
                    const LocalizedTerm& term) {
        // A null tile sprite, as when there is no gameplay data, keeps the present one.
        if (_img && tile) _img->sprite = tile;
        if (_lockImage) {
            _lockImage->Object().SetActive(lockOn);
            _lockImage->color = lockColor;
        }
        if (textHeader) {
            textHeader->Object().SetActive(true);
            textHeader->color = headerColor;
            textHeader->SetText(term.Text());
        }
    };
    // Ownership is tested first, so a set that is both owned and unlocked does not appear as for
    // sale.
    if (owned) {
        itemState = ItemState::Unlocked;
        look(gd ? gd->UnlockedItem() : nullptr, false, Colors::White, gd ? gd->UnlockedColor : Colors::White,
             wearText);
    } else if (unlocked) {
        itemState = ItemState::LockedPremium;
        Color sale = gd ? gd->ForSaleColor : Colors::White;
        look(gd ? gd->LockedPremiumItem() : nullptr, true, sale, sale, buyText);
    } else {
        itemState = ItemState::Locked;
        Color locked = gd ? gd->LockedColor : Colors::White;
        look(gd ? gd->LockedItem() : nullptr, true, locked, locked, lockedText);
    }
    // The price tag shows on a tile for sale only.
    if (forSalePanel) forSalePanel->SetActive(itemState == ItemState::LockedPremium && !_isSelected);
    // Must come last: it covers the plain look written above with the selected one.
    if (_isSelected) Select();
}

// A tile without a set still takes the selected look, but no choice is passed on.
void UI_ElementButton::Pressed() {
    Select();
    if (ui_characterCustomizerElements && _localSet)
        ui_characterCustomizerElements->SelectBut(_localSet->ID, this);
}

void UI_ElementButton::Select() {
    _isSelected = true;
    if (forSalePanel) forSalePanel->SetActive(false);
    const GameplayData* gd = _gd;
    // Asked afresh rather than read from itemState, which is only as recent as the last
    // SetUnlockState.
    bool owned =
        _localSet && ui_characterCustomizerPanel && ui_characterCustomizerPanel->IsOwned(_localSet->ID);
    if (owned) {
        if (_img && gd && gd->UnlockedSelectedItem()) _img->sprite = gd->UnlockedSelectedItem();
        if (_lockImage) _lockImage->Object().SetActive(false);
        if (textHeader) textHeader->Object().SetActive(false);
    } else {
        if (_img && gd && gd->SelectedItem()) _img->sprite = gd->SelectedItem();
        if (_lockImage) {
            _lockImage->Object().SetActive(true);
            if (gd) _lockImage->color = gd->DarkBrown();
        }
        // The header stays, in the same brown, so that it reads on the brass of the chosen tile.
        if (textHeader && gd) textHeader->color = gd->DarkBrown();
    }
    // A tile for sale offers its own buy panel while it is the chosen one.
    bool forSale = _localSet && !owned && _localSet->premiumReward && ui_characterCustomizerPanel &&
                   ui_characterCustomizerPanel->partsCatalog &&
                   ui_characterCustomizerPanel->partsCatalog->IsItemUnlocked(_localSet->ID);
    if (BuyNowPanel) {
        if (forSale) {
            // The kill has to come before the activation, because a hide fade still under way
            // switches the panel off when it completes.
            Tweens::Kill(buyNowPanelGroup, true);
            BuyNowPanel->Object().SetActive(true);
            if (buyNowPanelGroup) Tween(buyNowPanelGroup).Fade(1, 0.25f);
        } else if (BuyNowPanel->Object().ActiveSelf()) {
            // Reached when the chosen tile has stopped being for sale, as after its purchase.
            HideBuyNowPanel();
        }
    }
}

void UI_ElementButton::DeSelect() {
    // Cleared first; otherwise SetUnlockState would call Select and paint the tile as chosen
    // again.
    _isSelected = false;
    SetUnlockState();
    HideBuyNowPanel();
}

void UI_ElementButton::BuySelected() {
    UI_CharacterCustomizerPanel* panel = ui_characterCustomizerPanel.Get();
    if (!panel || !_isSelected || !_localSet || !_localSet->premiumReward) return;
    // Buys through the panel, which pays only for a set that is unlocked and not owned yet.
    panel->SetupBuyButton(_localSet->ID);
    // Pays for the set that SetupBuyButton has just stored in the panel's unlockableSet, so these
    // two calls must keep their order.
    panel->BuyItemPressed();
    // Closes the buy panel whether or not the payment went through; the next Select shows it again
    // if the set is still for sale.
    HideBuyNowPanel();
}

// Without a canvas group there is nothing to fade, so the panel is switched off at once. With one,
// it stays active until the half-second fade is over.
void UI_ElementButton::HideBuyNowPanel() {
    if (!BuyNowPanel) return;
    if (!buyNowPanelGroup) {
        BuyNowPanel->Object().SetActive(false);
        return;
    }
    Tweens::Kill(buyNowPanelGroup, true);
    SceneObject* panel = &BuyNowPanel->Object();
    Tween(buyNowPanelGroup).Fade(0, 0.5f).OnComplete([panel] { panel->SetActive(false); });
}
