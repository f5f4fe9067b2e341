/*
 * Restores a pip spot's saved unlock and shows it by switching between a locked and an unlocked
 * object and playing the matching clips. LoadCharacter runs at start and goes from the save to the
 * number in unlocked, then to the scene. SetUnlockedState goes the other way, from the number to
 * the save and the scene. SetCharacterUnlocked and SetCharacterLocked change the scene and
 * isUnlocked but neither the number nor the save.
 */
#include "hub/towns/hex/CharacterUnlocker.h"

#include "core/save/SaveLoad.h"
#include "hub/towns/hex/Character.h"
#include "hub/towns/hex/HexGridInteraction.h"
#include "hub/towns/lineup/UnlockPanel.h"
#include "platform/SaveStore.h"
#include "platform/animation/rig/RigAnimation.h"

void CharacterUnlocker::Describe(Type<CharacterUnlocker>& type) {
    type.FIELD(CharacterID).FIELD(DefaultOn).FIELD(unlocked).FIELD(isUnlocked).FIELD(CharacterLocked);
    type.FIELD(CharacterUnlocked).FIELD(rigAnimation).FIELD(_DisabledAnimation).FIELD(_EnableAnimation);
    type.FIELD(_SitAnimation).FIELD(localCharacter).FIELD(unlockPanel);
    type.ACTION(LoadCharacter)
        .ACTION(LoadCharacterState)
        .ACTION(SetCharacterUnlocked)
        .ACTION(SetCharacterLocked);
    type.ACTION(SelectThisCharacter)
        .ACTION(SaveCharacterState)
        .ACTION(SetUnlockedState)
        .ACTION(UnlockCharacter);
}

void CharacterUnlocker::LoadCharacterState() {
    std::string key = SaveLoad::Key("CharacterUnlocked_" + std::to_string(CharacterID));
    // With nothing saved the spot counts as locked (0) rather than keeping its initial -1, which
    // LoadCharacter would show as neither state.
    unlocked = SaveStore::Exists(key) ? SaveLoad::LoadCharacterUnlocked(CharacterID) : 0;
    // Overrides a saved 0 in memory; nothing is written back here.
    if (DefaultOn) unlocked = 1;
}

void CharacterUnlocker::LoadCharacter() {
    LoadCharacterState();
    if (unlocked == 1 || DefaultOn)
        SetCharacterUnlocked();
    else if (unlocked == 0)
        SetCharacterLocked();
    if (DefaultOn) CallLater("SelectThisCharacter", 1);
}

void CharacterUnlocker::SetCharacterUnlocked() {
    isUnlocked = true;
    if (SceneObject* o = CharacterLocked.Get()) o->SetActive(false);
    if (SceneObject* o = CharacterUnlocked.Get()) o->SetActive(true);
    if (RigAnimation* rig = rigAnimation.Get()) {
        rig->timeScale = 1;
        rig->Play(0, _EnableAnimation, false);
        // Queued behind the wake-up clip, which plays once, so the pip ends up sitting in a loop.
        rig->QueueClip(0, _SitAnimation, true, 0);
    }
}

void CharacterUnlocker::SetCharacterLocked() {
    isUnlocked = false;
    if (SceneObject* o = CharacterLocked.Get()) o->SetActive(true);
    if (SceneObject* o = CharacterUnlocked.Get()) o->SetActive(false);
    if (RigAnimation* rig = rigAnimation.Get()) {
        rig->Play(0, _DisabledAnimation, true);
        rig->timeScale = 1;
    }
}

void CharacterUnlocker::SelectThisCharacter() {
    // An empty reference here clears the current selection, as SelectCharacter deselects before it
    // checks for null.
    HexGridInteraction::SelectCharacter(CharacterUnlocked.Get());
}

void CharacterUnlocker::SaveCharacterState() { SaveLoad::SaveCharacterUnlocked(CharacterID, unlocked); }

void CharacterUnlocker::SetUnlockedState() {
    // Set before saving, because SaveCharacterState writes this number.
    unlocked = 1;
    SaveCharacterState();
    SetCharacterUnlocked();
}
