#pragma once
// One pip of the hub's line-up: a real flight-capable pip that stands asleep while locked, stands
// ready while unlocked (tapping it picks it), and flies under the player's touch while selected. It
// knows its pip id (the catalogue index) and finds its line-up manager among its parents.
#include "hub/lineup/UI_ButtonState.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CharacterInfo;
class CharacterSkinLoader;
class FlightControlled;
class KanoniUnlockSequence;
class KyaUnlockSequence;
class UI_CharacterSelectManager;

class UI_CharacterButton : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterButton>& type);

    /// References again, the skin once, Unlocked or Locked by the flag, then deselected.
    void LoadButton();
    /// Loads the pip's saved combination onto its rig.
    void Setup();
    void SwitchState(UI_ButtonState newState);
    /// Input off, and Unlocked or Locked by the flag; nothing without a flight component or input.
    void DeSelect();
    /// The pip's tap: picks it when it stands Unlocked; a locked or picked pip does nothing.
    void SelectThisCharacter();
    void Select() { SwitchState(UI_ButtonState::Selected); }
    /// Opens the pip's scenery and picks it, when it is not unlocked yet.
    void UnlockThisCharacter();

    bool IsUnlocked() const { return unlocked; }
    void SetIsUnlocked(bool on) { unlocked = on; }

    int id = 0;  // the pip id (catalogue index)
    CharacterInfo* characterInfo = nullptr;
    Ref<CharacterSkinLoader> characterSkinLoader;
    Ref<SceneObject> useModel;         // given to the flight component as its model
    Ref<SceneObject> characterHolder;  // its tweens stop at every change of state
    Ref<SceneObject> _spawnPosition;   // optional: where the pip is put back when it stands again
    Ref<KyaUnlockSequence> kyaUnlockSequence;
    Ref<KanoniUnlockSequence> kanoniUnlockSequence;
    /// Shown while the pip can be picked (the name tag that takes the tap); optional.
    Ref<SceneObject> pickTag;
    UI_ButtonState state = UI_ButtonState::Locked;
    bool unlocked = false;
    bool isSetup = false;
    Ref<FlightControlled> flightControl;
    Ref<UI_CharacterSelectManager> _uiCharSelect;
    RoutineHandle _unlocking;

private:
    void OnCreate() override;
    void GetRef();
    void SetInput(bool on);
    void ShowEnergyBar(bool on);
    void StartScenery();
    void DisabledScenery();
    ResumableRoutine UnlockSequence();
};
