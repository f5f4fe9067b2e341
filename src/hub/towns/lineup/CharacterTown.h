#pragma once
// One pip of the line-up town's row: a copy of the pip's model, asleep while locked with its price
// over its head, awake once bought. Its lock is read once at load from the save and changes only by a
// purchase, which is stored at once.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasText;
class CharacterInfo;
class CharacterManagerTown;
class FlightAnimations;
class RigAnimation;
class TextLabel;

class CharacterTown : public SceneComponent {
public:
    static void Describe(Type<CharacterTown>& type);

    /// The save entry that marks pip `id` bought; any stored value counts.
    static std::string UnlockKey(int id);

    void LoadCharacter(CharacterInfo* info, int id);
    void LoadCharacterLock();
    /// Awake when unlocked, asleep when locked.
    void SetCharacterState();
    /// The price over its head while locked; nothing once unlocked.
    void SetCostText();
    /// Marks it bought and stores that.
    void UnlockCharacter();
    /// Makes it the row's selection.
    void SelectCharacter();
    /// Opens the town's info bar on this pip (its tap).
    void ShowInfo();

    CharacterInfo* characterInfo = nullptr;
    int id = 0;
    Ref<SceneObject> characterModel;
    Ref<CharacterManagerTown> cmt;
    bool isUnlocked = false;
    Ref<FlightAnimations> animations;
    Ref<CanvasText> CostText;
    /// The price tag the label sits on, hidden and shown with it; optional.
    Ref<SceneObject> costTag;
    /// The model's copy stands at this scale under the pip.
    float modelScale = 4;

private:
    RigAnimation* ModelRig() const;
};
