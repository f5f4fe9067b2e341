#pragma once
// On Eddy: bound to a moment of his talk or animation, it lets his talk jump ahead once the pip has
// picked up the item (or everything is delivered). His listener also reads its presence: on his last
// step the exit tunnel counts as done.
#include "platform/SceneComponent.h"

class FirstEddyConversationCheck : public SceneComponent {
public:
    static void Describe(Type<FirstEddyConversationCheck>& type) {
        type.FIELD(SetToDialogIndex).ACTION(AdvanceEddyDialogue);
    }

    /// Sends a Positive line of the current step and jumps to SetToDialogIndex; nothing past step 1,
    /// nor while the pip carries nothing and the quest is not yet all delivered.
    void AdvanceEddyDialogue();

    int SetToDialogIndex = 2;
};
