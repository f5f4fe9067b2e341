/*
 * Turns a tap on a pip into the town's current selection. SelectPosition filters the tap and
 * either selects the pip or, if it is already current, brings the camera back to it; after that it
 * opens the menu. SelectCharacter swaps the static selection, passes the pip's id and record to
 * PersistantData and sends the camera. Callers that go to SelectCharacter directly, as
 * CharacterUnlocker does, get no menu.
 */
#include "hub/towns/hex/HexGridInteraction.h"

#include "core/data/PersistantData.h"
#include "hub/towns/bubble/CharacterMenu.h"
#include "hub/towns/hex/CameraTargetReceiver.h"
#include "hub/towns/hex/Character.h"
#include "platform/TouchGestures.h"

void HexGridInteraction::Describe(Type<HexGridInteraction>& type) {
    type.FIELD(currentCharacter).FIELD(_cameraTarget).FIELD(_objectToSpawn).FIELD(charMenu).FIELD(Dragging);
    type.FIELD(SelectedObject).FIELD(picks);
    type.ACTION(ReSelectCurrentCharacter).ACTION(SelectChar).ACTION(DeselectCharacter);
    type.ACTION(Follow_Character).ACTION(followCharacter).ACTION(DeselectAll).ACTION(deselectAll);
}

void HexGridInteraction::OnEnabled() { TouchGestures::OnTap.Add(this, &HexGridInteraction::SelectPosition); }

void HexGridInteraction::OnDisabled() {
    TouchGestures::OnTap.Remove(this, &HexGridInteraction::SelectPosition);
}

void HexGridInteraction::SelectPosition(const Gesture& gesture) {
    SceneObject* picked = gesture.picked.Get();
    if (gesture.touchCount != 1 || !picked || !picked->HasTag("Player")) return;
    if (!currentCharacter || currentCharacter.Get() != picked)
        SelectCharacter(picked);
    else
        ReSelectCurrentCharacter();
    // Checked after the selection, so the menu opens for a newly picked pip and for a repeated tap
    // alike. It is given the tapped object's parent, and without a parent it stays shut.
    if (CharacterMenu* menu = charMenu.Get(); menu && currentCharacter.Get() == picked)
        if (SceneObject* pip = picked->Parent()) menu->OpenMenu(pip);
}

void HexGridInteraction::ReSelectCurrentCharacter() {
    CameraTargetReceiver* camera = CameraTargetReceiver::CameraTarget.Get();
    if (!camera || !currentCharacter) return;
    camera->MoveToCharacter(currentCharacter);
    camera->ZoomTocharacter();
}

void HexGridInteraction::SelectCharacter(SceneObject* characterToSelect) {
    // Comes before the new value is stored: DeselectCharacter closes the old pip's menu, stops its
    // zoom and empties currentCharacter, which would wipe the new choice.
    if (currentCharacter) DeselectCharacter();
    currentCharacter = characterToSelect;
    if (!characterToSelect) return;
    Character* pip = nullptr;
    // The tapped object may be a part beside the Character component, so the search starts one
    // level up and takes the first one found there.
    if (SceneObject* parent = characterToSelect->Parent())
        pip = parent->GetComponentInChildren<Character>(true);
    else
        pip = characterToSelect->GetComponentInChildren<Character>(true);
    // An object without a Character stays current, but the pick count, the stored pip and the
    // camera are left alone.
    if (!pip) return;
    ++picks;
    PersistantData::selectedPipID = pip->ID;
    PersistantData::selectedPip = pip->pipData;
    if (CameraTargetReceiver* camera = CameraTargetReceiver::CameraTarget.Get()) {
        camera->MoveToCharacter(characterToSelect);
        camera->ZoomTocharacter();
    }
}

void HexGridInteraction::DeselectCharacter() {
    if (CameraTargetReceiver* camera = CameraTargetReceiver::CameraTarget.Get()) camera->StopZoom();
    // The menu is closed while currentCharacter is still set, since with nothing selected this
    // step is skipped.
    if (CharacterMenu* menu = charMenu.Get(); menu && currentCharacter) menu->CloseMenu();
    currentCharacter = nullptr;
}
