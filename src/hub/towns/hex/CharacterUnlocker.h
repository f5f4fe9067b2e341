#pragma once
// One pip spot of a town part: its pip locked (asleep, dimmed) or unlocked (awake and sitting), and
// the saved unlock "CharacterUnlocked_<pip id>".
#include <string>

#include "platform/SceneComponent.h"

class Character;
class RigAnimation;
class UnlockPanel;

class CharacterUnlocker : public SceneComponent {
public:
    static void Describe(Type<CharacterUnlocker>& type);

    void LoadCharacter();
    void LoadCharacterState();
    void SetCharacterUnlocked();
    void SetCharacterLocked();
    /// Makes the spot's pip the current one.
    void SelectThisCharacter();
    void SaveCharacterState();
    /// Unlocks the spot's pip and saves it.
    void SetUnlockedState();
    void UnlockCharacter() {}

    int CharacterID = 0;
    bool DefaultOn = false;  // always unlocked, and selected a second after loading
    int unlocked = -1;       // saved: 1 unlocked, 0 locked
    bool isUnlocked = false;
    Ref<SceneObject> CharacterLocked;
    Ref<SceneObject> CharacterUnlocked;  // the pip that gets selected
    Ref<RigAnimation> rigAnimation;
    std::string _DisabledAnimation = "locked";
    std::string _EnableAnimation = "enterScreen";
    std::string _SitAnimation = "land";
    Ref<Character> localCharacter;
    Ref<UnlockPanel> unlockPanel;  // the line-up town's unlock card, where a scene has one

private:
    void OnStart() override { LoadCharacter(); }
};
