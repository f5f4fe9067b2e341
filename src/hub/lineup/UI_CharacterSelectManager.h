#pragma once
// The hub's line-up of pips: which are unlocked (pip 0 always, the gift pips once their gift is
// claimed, and any unlocked during this run of the app; nothing of it is saved), which is selected,
// and the hub camera on the selected pip. The selection lives on in PersistantData and decides which
// pip, skin and tuning the next run flies. Reached as UI_Manager::ui_characterSelectManager.
//
// A pip has two numbers here: its list location (the index in LevelCharacter_buttons) and its pip id
// (the button's id, the catalogue index). Gifts name list locations 1 and 2.
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class ParticleSystem;
class UI_CharacterButton;

class UI_CharacterSelectManager : public SceneComponent {
public:
    static void Describe(Type<UI_CharacterSelectManager>& type);

    /// Every button takes its flag from the unlocked list, loads and stands Locked or Unlocked.
    void SetupCharacters();
    /// Deselects all, then selects the remembered pip, or the first unlocked one when none is.
    void SelectFirstCharacter();
    /// The first button, in list order, whose pip is unlocked.
    void SelectUnlockedCharacter();
    /// Makes the pip with that id the selection; an id no button has counts as list location 0.
    void SelectCharacter(int id);
    /// The pip at `listLocation` joins the unlocked list (once).
    void AddUnlockedCharacter(int listLocation);
    /// Adds the pip, switches its object on and plays its unlock.
    void UnlockCharacter(int listLocation);
    /// UnlockCharacter, with the unlock particles at the pip.
    void UnlockCharacterFirstTime(int listLocation);
    bool IsCharacterUnlocked(int listLocation) const;
    /// 0 when no button has that id.
    int GetListLocationFromID(int id) const;
    /// 0 beyond the list.
    int GetIDfromListLocation(int nr) const;
    bool HaveValidCharacterSelected() const;
    void DisableActiveCharacter();
    /// Unlocks pip `id` (-1: a random locked one) and selects it; once at a time.
    void UnlockNewCharacter(int id);

    UI_CharacterButton* ButtonAt(int listLocation) const;

    std::vector<Ref<UI_CharacterButton>> LevelCharacter_buttons;
    Ref<SceneObject> HighlightSprite;
    std::vector<int> _unlockedCharacters;  // pip ids
    int activeCharacter = -1;              // the selected pip's id
    int activeCharacterID = -1;            // the remembered pip id
    RoutineHandle _unlockFlow;
    Ref<ParticleSystem> unlockParticles;
    Event<> OnClicked;

private:
    void OnCreate() override;
    ResumableRoutine UnlockFlow(int id);
};
