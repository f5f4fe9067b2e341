#include "quests/dialogue/DialogueManager.h"

void DialogueManager::Describe(Type<DialogueManager>& type) {
    type.FIELD(_preDialogDisableCharacterControl).FIELD(dialogueQue).FIELD(_lastName);
    type.FIELD(_activeDialogueElement).FIELD(_hasActiveContent).FIELD(_activeString).FIELD(StageQuestSprites);
    type.FIELD(StageQuestSpriteNames).FIELD(_PanelType).FIELD(_elementPosition).FIELD(disableDialog);
    type.FIELD(_keepUpdatingPanelPosition);
    type.ACTION(ResetDialogueManager).ACTION(KillDialogue).ACTION(CloseDialogPanel);
}

void DialogueManager::ResetDialogueManager() {
    KillDialogue();
    CloseDialogPanel();
}

void DialogueManager::KillDialogue() {
    StopRoutine(_showDialog);
    StopRoutine(_updatePanelPosition);
    dialogueQue.clear();
    // A showing line that holds the pip gives it back _preDialogDisableCharacterControl here, once
    // lines are shown.
    _hasActiveContent = false;
    // The panels' own text stops once they exist; the screen panel then becomes the target here.
}

void DialogueManager::CloseDialogPanel() {
    // Both panels are hidden here at once once they exist.
    _keepUpdatingPanelPosition = false;
    StopRoutine(_updatePanelPosition);
}
