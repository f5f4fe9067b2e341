#pragma once
// The line-up town's unlock card: a pip's portrait, name, price, texts and backpack size, with the
// button that buys it. Buying asks once more through the modal confirm panel and pays only when the
// wallet still can; a price the wallet cannot pay is refused in words, never bought.
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasText;
class CharacterInfo;
class CharacterTown;
class RigAnimation;
class Template;

class UnlockPanel : public SceneComponent {
public:
    static void Describe(Type<UnlockPanel>& type);

    /// Fills the card with the pip and opens it.
    void InfoPanel(Ref<CharacterTown> character);
    /// Asks to buy the pip when the wallet can pay its price; otherwise says why not.
    void UnlockCharacter_Step1(Ref<CharacterTown> character);
    void OpenUnlockPanel();
    /// Step 1 for the pip the card shows (the card's buy button).
    void UnlockShownCharacter() { UnlockCharacter_Step1(character); }
    void ClosePanel();
    /// The question, with "Unlock" and "Back".
    void UnlockCharacter_Step2();
    /// Pays, and only then unlocks and selects the pip.
    void UnlockCharacter_Step3();
    /// The text of a refusal: `NotEnoughEnergy`, a line break, "Costs " and the price.
    std::string RefusalText() const;
    /// The refusal, through the town controller's message.
    void ShowRefusal();

    Ref<SceneObject> PanelObject;
    Template* backpackSlot = nullptr;  // one backpack icon
    Ref<SceneObject> backpackParent;
    std::vector<Ref<SceneObject>> backpackIcons;  // ten, made at start
    Ref<RigAnimation> rigGraphic;                 // the portrait: a rig drawn on the canvas
    Ref<CanvasText> CharacterName, CharacterCosts, CharacterDescription, CharacterAttributes, PlayerAmount;
    Ref<Button> ActivateButton;
    std::string UnlockMessage = "Want to unlock for?";
    std::string NotEnoughEnergy = "Not enough energy to unlock";
    Ref<CharacterTown> character;
    CharacterInfo* characterInfo = nullptr;
    static constexpr int MaxBackpackIcons = 10;

private:
    void OnStart() override;
};
