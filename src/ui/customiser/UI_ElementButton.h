#pragma once
// One part button of the customiser's grid: a tile showing a part set's icon, whether it is owned, for
// sale (with its price in flowers) or locked, and a small buy panel of its own while it is selected.
#include <string>

#include "platform/LocalizedTerm.h"
#include "platform/SceneComponent.h"
#include "ui/customiser/ItemState.h"

namespace Lumo::skins {
struct Set;
}
class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class GameplayData;
class UI_CharacterCustomizerElements;
class UI_CharacterCustomizerPanel;
struct Sprite;

class UI_ElementButton : public SceneComponent {
public:
    static void Describe(Type<UI_ElementButton>& type);

    /// Takes the tuning data, its index in the grid and its elements; wires the buy panel's click.
    void SetupButton(int id, UI_CharacterCustomizerElements* ui);
    /// Shows `set` (a default part becomes owned as it is shown).
    void LoadContent(const Lumo::skins::Set* set);
    /// The look of the set's status: owned, for sale or locked.
    void SetUnlockState();
    /// The tap: selected look, then the choice goes to the panel.
    void Pressed();
    void Select();
    void DeSelect();
    /// The button's own buy panel: buys the shown set when this button is selected and it is for sale.
    void BuySelected();
    void HideBuyNowPanel();

    const Lumo::skins::Set* LocalSet() const { return _localSet; }

    const Lumo::skins::Set* _localSet = nullptr;
    int _localID = 0;
    ItemState itemState = ItemState::Locked;
    bool _isSelected = false;
    Ref<CanvasImage> _img;         // the tile
    Ref<CanvasImage> _childImage;  // the part's icon
    Sprite* _oldSprite = nullptr;  // the icon's authored sprite, for a set without one
    Ref<CanvasImage> _lockImage;
    Ref<CanvasText> textHeader;
    LocalizedTerm wearText, lockedText, buyText;
    Ref<CanvasText> buyNowButton_Amount;
    Ref<Button> BuyNowPanel;
    Ref<CanvasGroup> buyNowPanelGroup;
    Ref<SceneObject> forSalePanel;
    GameplayData* _gd = nullptr;
    Ref<UI_CharacterCustomizerPanel> ui_characterCustomizerPanel;
    Ref<UI_CharacterCustomizerElements> ui_characterCustomizerElements;

private:
    void OnCreate() override;
    bool _tookSprite = false;
};
