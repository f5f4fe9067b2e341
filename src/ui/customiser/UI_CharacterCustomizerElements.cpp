/*
 * Fills a pool of part buttons with the sets of one category and marks the one being worn. The
 * pool is made once; each change of category hides all of it, then shows and loads one button per
 * set. A press goes to the panel together with the active category, so _activeCat has to match
 * what the grid shows. The panel keeps the choice itself, which is read here to mark the worn part
 * and to go back to the old selection.
 */
#include "ui/customiser/UI_CharacterCustomizerElements.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "hub/parts/PipParts.h"
#include "hub/parts/SkinCombiner.h"
#include "platform/CanvasImage.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UiSound.h"
#include "ui/customiser/UI_CharacterCustomizerPanel.h"
#include "ui/customiser/UI_ElementButton.h"

namespace {
// Points into the catalogue itself, so the result holds only while those arrays stay in place;
// null for a type without an array.
const std::vector<Lumo::skins::Set>* SetsOf(const PipParts& parts, CoreType type) {
    switch (type) {
        case CoreType::Head:
            return &parts.TypeSet_Head;
        case CoreType::Hair:
            return &parts.TypeSet_Hair;
        case CoreType::Body:
            return &parts.TypeSet_Body;
        case CoreType::Legs:
            return &parts.TypeSet_Leg;
        case CoreType::Jetpack:
            return &parts.TypeSet_JetPack;
        default:
            return nullptr;
    }
}
}  // namespace

void UI_CharacterCustomizerElements::Describe(Type<UI_CharacterCustomizerElements>& type) {
    type.FIELD(partsCatalog)
        .FIELD(elementButton)
        .FIELD(buttonContainer)
        .FIELD(elementButtons)
        .FIELD(_activeCat);
    type.FIELD(ui_characterCustomizerPanel).FIELD(cat_Head).FIELD(head_icon);
    type.FIELD(cat_Hair).FIELD(hair_icon).FIELD(cat_Body).FIELD(body_icon).FIELD(cat_Legs).FIELD(legs_icon);
    type.FIELD(cat_Jetpack).FIELD(jetpack_icon);
    type.ACTION(SelectCatagoryID).ACTION(SelectCatagory).ACTION(RevertSelection);
}

void UI_CharacterCustomizerElements::OnStart() { CreateButtons(); }

void UI_CharacterCustomizerElements::CreateButtons() {
    // A filled pool ends the call, so OnStart and SelectCatagory can both call this in either
    // order. While a reference is unset the pool stays empty, and a later call tries again.
    if (!elementButtons.empty() || !partsCatalog || !elementButton || !buttonContainer) return;
    // The head array does not count: heads are not chosen in this grid.
    size_t count = std::max({partsCatalog->TypeSet_Hair.size(), partsCatalog->TypeSet_Body.size(),
                             partsCatalog->TypeSet_Leg.size(), partsCatalog->TypeSet_JetPack.size()});
    Scene* scene = Object().GetScene();
    if (!scene) return;
    for (size_t i = 0; i < count; ++i) {
        SceneObject* copy = scene->Spawn(*elementButton, buttonContainer.Get(), Vec3(0));
        copy->SetName(fmt::format("Part{}", i));
        UI_ElementButton* button = copy->GetComponent<UI_ElementButton>();
        if (!button) continue;
        button->SetupButton(static_cast<int>(i), this);
        Tweens::Kill(*copy, true);
        copy->SetActive(false);
        elementButtons.emplace_back(button);
    }
}

void UI_CharacterCustomizerElements::SelectCatagoryID(int id) {
    const GameplayData* gd = Globals::GameGlobals ? Globals::GameGlobals->gameplayData : nullptr;
    Color light = gd ? gd->LightPurple() : Colors::White;
    Color dark = gd ? gd->DarkPurple() : Colors::Hex("#2a2244");
    struct Category {
        Ref<CanvasImage>& button;
        Ref<CanvasImage>& icon;
        CoreType type;
    };
    // The position in this array is the id, so its order has to agree with the ids the buttons
    // send and with the range test below. The entries hold references, so colouring one colours
    // the real image.
    Category categories[] = {{cat_Head, head_icon, CoreType::Head},
                             {cat_Hair, hair_icon, CoreType::Hair},
                             {cat_Body, body_icon, CoreType::Body},
                             {cat_Legs, legs_icon, CoreType::Legs},
                             {cat_Jetpack, jetpack_icon, CoreType::Jetpack}};
    // Every tab goes back to a light icon on a dark button, so the tab chosen before need not be
    // known; the new one then swaps the two colours.
    for (Category& c : categories) {
        if (c.icon) c.icon->color = light;
        if (c.button) c.button->color = dark;
    }
    // For an id outside 0 to 4 all tabs are at rest by now, while the grid and _activeCat stay as
    // they were.
    if (id < 0 || id > 4) return;
    Category& chosen = categories[id];
    SelectCatagory(chosen.type);
    if (chosen.button) Tween(chosen.button).Color(light, 0.15f);
    if (chosen.icon) Tween(chosen.icon).Color(dark, 0.15f);
}

void UI_CharacterCustomizerElements::SelectCatagory(CoreType cat) {
    // Comes before _activeCat changes, so that ActiveCategory still names the category being left
    // while the panel puts its choice back.
    if (ui_characterCustomizerPanel) ui_characterCustomizerPanel->ResetToUnlockedChoice();
    _activeCat = cat;
    CreateButtons();
    const std::vector<Lumo::skins::Set>* sets = partsCatalog ? SetsOf(*partsCatalog, cat) : nullptr;
    size_t n = sets ? sets->size() : 0;
    for (Ref<UI_ElementButton>& button : elementButtons) {
        if (!button) continue;
        Tweens::Kill(button->Object(), true);
        button->Object().SetActive(false);
    }
    // With a pool of 8 and a category of 5 sets, buttons 0 to 4 are shown and 5 to 7 stay hidden
    // from the loop above.
    for (size_t i = 0; i < elementButtons.size(); ++i) {
        UI_ElementButton* button = elementButtons[i].Get();
        if (!button || i >= n) continue;
        SceneObject& object = button->Object();
        object.SetActive(true);
        button->_isSelected = false;
        button->HideBuyNowPanel();
        // The present scale is what the button grows back to, so it is read before being set to 0.
        // A button found at 0 would grow to 0 and stay invisible, so it gets 1.
        Vec3 scale = object.LocalScale();
        if (scale.x <= 0) scale = Vec3(1);
        // One after another, each with its own little sound as it starts to grow.
        object.SetLocalScale(Vec3(0));
        // Button 3 waits 0.3 s and is at full size after 0.55 s.
        Tween(object).Scale(scale, 0.25f).Delay(static_cast<float>(i) * 0.1f).Ease(Ease::OutBack).OnStart([] {
            PlayUiSound(SFXenums::CC_ItemAppear);
        });
        button->LoadContent(&(*sets)[i]);
        // The part worn now shows as the chosen one.
        if (ui_characterCustomizerPanel && ui_characterCustomizerPanel->skinCombiner &&
            ui_characterCustomizerPanel->skinCombiner->ChoiceID(cat) == (*sets)[i].ID) {
            button->Select();
            ui_characterCustomizerPanel->pressedButton = button;
        }
    }
}

void UI_CharacterCustomizerElements::SelectBut(int id, UI_ElementButton* button) {
    if (ui_characterCustomizerPanel) ui_characterCustomizerPanel->SelectItem(_activeCat, id, button);
}

// Prefers the press of the button that holds the old selection, so that the button takes part in
// the change as it would for the player.
void UI_CharacterCustomizerElements::RevertSelection() {
    UI_CharacterCustomizerPanel* panel = ui_characterCustomizerPanel.Get();
    if (!panel) return;
    for (Ref<UI_ElementButton>& button : elementButtons)
        if (button && button->LocalSet() && button->LocalSet()->ID == panel->_oldSelection) {
            button->Pressed();
            return;
        }
    // No button holds that set, so the panel is asked directly; SelectItem has to accept a null
    // button.
    panel->SelectItem(_activeCat, panel->_oldSelection, nullptr);
}
