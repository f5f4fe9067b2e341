#pragma once
// The line-up town's info bar: the tapped pip's name, its bio and its backpack size, with the button
// that leads to buying it while it is locked. It slides in from the left.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasText;
class CharacterBio;
class CharacterTown;
class Template;

class CharacterInfoPanel : public SceneComponent {
public:
    static void Describe(Type<CharacterInfoPanel>& type);

    void OpenInfoBar(Ref<CharacterTown> character);
    void CloseMenu();
    /// The first `amount` backpack icons, ten at most.
    void SetBackpack(int amount);
    void OpenCharacterInfoSheet() {}
    /// The unlock card of the scene for the pip the bar shows, with the question to buy it (the bar's
    /// buy button).
    void OpenUnlockCard();

    Ref<SceneObject> CharacterInfoBar;
    Ref<CanvasText> PipName;
    Ref<CharacterBio> characterBio;
    Ref<SceneObject> Btn_ActiveCharacter;  // shown while the pip is locked
    Template* backpackSlot = nullptr;
    Ref<SceneObject> backpackParent;
    std::vector<Ref<SceneObject>> backpackIcons;
    Ref<CharacterTown> character;
    bool MenuActive = false;

private:
    void OnStart() override;
};
