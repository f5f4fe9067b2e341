/*
 * Copies a pip's skin onto the button's own rig and tints the panel. Both public calls go through
 * Show and differ only in the colour.
 */
#include "hub/towns/bubble/PipButton.h"

#include "hub/towns/hex/Character.h"
#include "platform/CanvasRig.h"
#include "platform/animation/rig/RigAnimation.h"

void PipButton::Describe(Type<PipButton>& type) {
    type.FIELD(rigGraphicPanel).FIELD(localCharacter);
    // The actions keep the plain names but lead to the versions that take a Ref.
    type.Action("SetupButton", [](auto*) { return &PipButton::SetupButtonRef; });
    type.Action("SetLocked", [](auto*) { return &PipButton::SetLockedRef; });
}

void PipButton::Show(Character* character, Color tint) {
    // Stored before the checks, so a null character clears the reference while the panel keeps its
    // last picture.
    localCharacter = character;
    CanvasRig* panel = rigGraphicPanel.Get();
    if (!panel || !character) return;
    if (RigAnimation* pipRig = character->Rig())
        if (RigAnimation* shown = panel->GetComponent<RigAnimation>()) {
            shown->SetSkin(pipRig->skin);
            // Must follow SetSkin, so that the panel is fitted to the new skin.
            panel->Refit();
        }
    panel->color = tint;
}

void PipButton::SetupButton(Character* _character) { Show(_character, Colors::White); }

void PipButton::SetLocked(Character* _character) { Show(_character, Color(0, 0, 0, 1)); }
