#pragma once
// The hub's customiser: the selected pip stands on a preview, a category bar fills a grid with that
// kind's part sets, and a tap shows a part on the preview at once, owned or not. A set whose gift has
// been opened can be bought with flowers; a set that is not owned comes off again when the category
// changes or the panel closes. Closing puts the combination on the selected line-up pip and saves it
// for that pip alone.
//
// An owned set is never offered nor paid for again: the buy button only ever shows for the choice
// that is unlocked and not owned, and a purchase checks ownership once more before paying, so
// reopening the panel, pressing twice or buying through the tile's own buy panel cannot take the
// flowers a second time.
#include <map>
#include <string>

#include "core/data/CoreType.h"
#include "platform/SceneComponent.h"

namespace Lumo::skins {
struct Set;
}
class Button;
class CanvasGroup;
class CanvasText;
class CharacterInfo;
class CharacterInfoCatalog;
class CharacterSkinLoader;
class LayoutRect;
class PipParts;
class RigAnimation;
class SkinCombiner;
class Slider;
class UI_CharacterCustomizerElements;
class UI_ElementButton;

class UI_CharacterCustomizerPanel : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterCustomizerPanel>& type);

    void OpenPanel();
    void ClosePanel();
    void HideCharacter();
    /// The buy button: pays for the offered set when the wallet can, and makes it owned.
    void BuyItemPressed();
    /// Chooses the last chosen set again in that category.
    void SelectLastItem(CoreType cat);
    /// A part chosen: shown on the preview; offered for sale when it is unlocked and not owned.
    void SelectItem(CoreType cat, int id, UI_ElementButton* button);
    /// Puts the replaced owned choice back when the last choice is not owned.
    void ResetToUnlockedChoice();
    void SetupBuyButton(int id);
    void HideBuyButton();
    void CloseCurrencyPanel();
    /// Dresses the preview as the selected pip; called a moment after opening.
    void LoadCharacter();
    void ShowCharacter();
    void SetStats(const CharacterInfo* info);
    /// Puts the preview's combination on the selected line-up pip and saves it for that pip.
    void ApplyToCharacter();
    void BuyItemSuccess();

    /// Whether the set may be worn: owned.
    bool IsOwned(int id) const;
    /// The set with that ID in the catalogue; null when none.
    const Lumo::skins::Set* FindSet(int id) const;

    Ref<UI_CharacterCustomizerElements> ui_characterElements;
    Ref<LayoutRect> mainPanel;
    Ref<CanvasGroup> mainPanelGroup;  // the panel's canvas group, taken at creation
    Ref<RigAnimation> _mainModel;     // the preview pip
    Ref<CanvasText> _characterName;
    Ref<SkinCombiner> skinCombiner;
    Ref<CharacterSkinLoader> skinLoader;
    std::map<CoreType, int> _skinCombo;  // read when the panel loads
    Ref<Button> buyNowButton;
    Ref<CanvasText> buyNowButton_Amount;
    /// A line under the grid telling what the chosen part is: worn, for sale, or which gift brings it.
    Ref<CanvasText> hintLabel;
    Ref<Slider> speed, agility, weight;
    Ref<UI_ElementButton> pressedButton;
    const Lumo::skins::Set* unlockableSet = nullptr;
    PipParts* partsCatalog = nullptr;
    /// Names the selected pip when the selection has not named its record.
    CharacterInfoCatalog* characterCatalog = nullptr;
    const CharacterInfo* _charInfo = nullptr;
    float _startScale = 1;
    int _activeCharID = -1;
    int _oldSelection = 0;
    int _currentSelection = 0;
    CoreType _currentType = CoreType::None;

private:
    void OnCreate() override;
    std::string HintFor(const Lumo::skins::Set& set) const;
    void ShowHint(int id);
};
