#pragma once
// The customiser's category bar (hair, body, legs, jetpack) and its grid of part buttons. The grid
// holds as many buttons as the longest of those four arrays of the catalogue; a category shows one
// button per set, popping in one after another.
#include <vector>

#include "core/data/CoreType.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class PipParts;
class Template;
class UI_CharacterCustomizerPanel;
class UI_ElementButton;

class UI_CharacterCustomizerElements : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterCustomizerElements>& type);

    /// The category buttons: 0 head, 1 hair, 2 body, 3 legs, 4 jetpack; other values do nothing.
    void SelectCatagoryID(int id);
    /// Puts the panel's unowned choice back, then fills the grid with that type's sets.
    void SelectCatagory(CoreType cat);
    /// A part button was pressed.
    void SelectBut(int id, UI_ElementButton* button);
    /// Chooses the panel's last owned choice again in the active category.
    void RevertSelection();
    /// Makes the grid's buttons when there are none yet.
    void CreateButtons();

    CoreType ActiveCategory() const { return _activeCat; }

    PipParts* partsCatalog = nullptr;
    Template* elementButton = nullptr;  // the part button
    Ref<SceneObject> buttonContainer;   // the grid
    std::vector<Ref<UI_ElementButton>> elementButtons;
    CoreType _activeCat = CoreType::Hair;
    Ref<UI_CharacterCustomizerPanel> ui_characterCustomizerPanel;
    /// The head tab is an addition beside the four kinds of clothing; coloured like them.
    Ref<CanvasImage> cat_Head, head_icon;
    Ref<CanvasImage> cat_Hair, hair_icon, cat_Body, body_icon, cat_Legs, legs_icon, cat_Jetpack, jetpack_icon;

private:
    void OnStart() override;
};
