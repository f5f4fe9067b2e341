#pragma once
// The pip info card of the menu-style select: the pip's name and its three ratings, and either its
// skins (an owned pip) or the offer to buy it (a locked one). The card flips between its two styles
// with a punch, and folds open and shut along its height.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class Button;
class CanvasImage;
class CanvasText;
class CharacterInfo;
class Slider;
class UI_CharacterButton;
class UI_CharacterSkinButton;

class UI_CharacterInfo : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterInfo>& type);

    void OpenClose();
    void OpenPanel();
    void ClosePanel();
    void LoadCharacterInfo(CharacterInfo* info, int id, bool isUnlocked, Ref<UI_CharacterButton> charButton);
    void SetMenuStyle();
    void SelectSkin(int i);
    void Cancel();
    /// The confirm button: buys the locked pip, or the chosen skin of an owned one; never what is owned.
    void Continue();

    SceneEvent OnSkinButtonClicked, OnCharacterBuyClicked;
    Ref<CanvasText> characterName;
    Ref<SceneObject> mainPanel;
    Ref<SceneObject> LockIcon;
    Ref<Slider> speed, agility, weight;
    Ref<CanvasImage> SliderBg1, SliderBg2, SliderBg3, MainBG, Spacer, SpeedIcon, AgilityIcon, WeightIcon;
    Ref<CanvasText> SpeedText, AgilityText, WeightText;
    Ref<SceneObject> SkinButtonsPanel, ConfirmPanel;
    Ref<Button> ConfirmButton, CancelButton;
    Ref<CanvasText> BuyCostText, confirmTextField;
    std::string confirmBuyMessage = "Buy {0}?";
    Color C_HeaderText_Unlocked = Colors::Hex("#5d4a78"), C_StatsText_Unlocked = Colors::Hex("#2a2244"),
          C_UnlockedBG = Colors::Hex("#fff8ec");
    Color C_HeaderText_Locked = Colors::Hex("#8f86b0"), C_StatsText_Locked = Colors::Hex("#fff8ec"),
          C_LockedBG = Colors::Hex("#5d4a78");
    std::vector<Ref<UI_CharacterSkinButton>> ui_pipSkinSelectButtons;
    CharacterInfo* activeCharacter = nullptr;
    int activeCharacterID = 0, activeSkinID = 0, previousSkin = 0;
    bool IsUnlocked = true;
    bool isSkinSelected = false;
    Ref<UI_CharacterButton> charButton;
    bool unlockedStyle = true;
    bool _isOpen = false;

private:
    void OnStart() override;
    void ApplyStyle(bool unlockedLook);
};
