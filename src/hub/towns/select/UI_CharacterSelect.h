#pragma once
// The menu-style pip select: a row of pip buttons from the catalogue, a row of up to ten skin buttons
// for the chosen pip, and the unlock-now button that offers a locked pip, or a locked skin of an
// unlocked pip, for flowers through the confirm dialog. Only a choice of an unlocked pip in an
// unlocked skin reaches PersistantData, which the next run flies.
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class Button;
class CanvasText;
class CharacterInfo;
class CharacterInfoCatalog;
class Currency;
class LevelData_Catalogus;
class Template;
class UIAnimation;
class UI_CharacterInfo;
class UI_PipSelectButton;

class UI_CharacterSelect : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterSelect>& type);

    static constexpr int SkinButtonCount = 10;

    /// Opens the panel and its info card on the first pip (bound to the scene's button).
    void ui_LoadCharacterSelect();
    void SelectCharacter(int i);
    void SelectSkin(int i);
    void LoadSkinButtons();
    /// Shows the unlock-now button while the choice holds something locked (unless `disable`);
    /// otherwise the choice becomes the persistent selection.
    void SetUnlockButton(bool disable);
    /// The unlock-now click: the purchase dialog for what is locked, or the not-enough dialog.
    void Unlock();
    /// The dialog's confirm: pays and saves the purchase, then closes the dialog.
    void UnlockItem();
    /// Reads every pip's lock and the chosen pip's skins again (after a purchase made elsewhere).
    void ReloadLocks();
    /// The not-enough dialog's button.
    void BuyMoreCurrency();
    /// The header for the level to play: "Workshop", or its number and name.
    std::string HeaderText() const;

    LevelData_Catalogus* levelCat = nullptr;
    Ref<UIAnimation> UI_Animation;
    Ref<::UI_CharacterInfo> UI_CharacterInfo;
    Ref<SceneObject> UI_CharacterSelectPanel;
    Template* UI_PipSelectbutton = nullptr;
    Template* UI_PipSelectSkinbutton = nullptr;
    CharacterInfoCatalog* CharacterCatalog = nullptr;
    Ref<CanvasText> UI_Header;
    Ref<SceneObject> PipSelectButtonsPanel, PipSelectSkinsButtonsPanel;
    Ref<Button> Btn_UnlockNow;
    std::vector<Ref<UI_PipSelectButton>> ui_pipSelectButtons, ui_pipSkinSelectButtons;
    int activeButton = 0, activeSkinButton = 0;
    SceneEvent OnButtonPressed;
    SceneEvent OnBuyMoreCurrency;
    bool ValidCharacterSelected = false;
    std::string UnlockCharacterTitle = "Unlock {0}";
    std::string NotEnoughCurrency = "You don't have enough to buy \n Get more?";
    std::string UnlockMsg = "{0}";

private:
    void OnCreate() override;
    void OnStart() override;
    UI_PipSelectButton* PipButton(int i) const;
    UI_PipSelectButton* SkinButton(int i) const;
    CharacterInfo* ActivePip() const;
    Currency* Wallet() const;
    UIAnimation* Animator() const;
    /// The info card shows the chosen pip.
    void ShowInfo();
    void CloseDialog();
    /// What the open purchase dialog offers: an answer pays for this once, and only while it is not
    /// owned yet.
    struct Offer {
        int pip = -1;   // none while no purchase dialog is open
        int skin = -1;  // -1: the pip itself
    } _offer;
};
