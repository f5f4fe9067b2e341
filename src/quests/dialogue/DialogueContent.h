#pragma once
// The records of a talking robot's speech: one DialogueContent per step of its dialogue, and one
// DialogueContentElement per line on its way from the robot through the dialogue queue to a panel.
#include <string>

#include "platform/Enum.h"
#include "platform/LocalizedTerm.h"
#include "platform/Math.h"
#include "platform/Type.h"

ENUM(Devent, None, Conversation, Custom, Quest, Resolve, Conversation_Custom)
ENUM(TextType, Instruction, Positive, Negative, None, Bored)

/// One step of a robot's dialogue.
struct DialogueContent {
    static void Describe(Type<DialogueContent>& type) {
        type.FIELD(Type).FIELD(_LocalizedString).FIELD(DisableCharacterMovement).FIELD(MaxTriggerTimes);
        type.FIELD(timesTriggered);
    }
    Devent Type = Devent::None;
    LocalizedTerm _LocalizedString;  // the line most recently chosen for this step
    bool DisableCharacterMovement = false;
    int MaxTriggerTimes = 0;  // 0: no limit
    int timesTriggered = 0;   // survives restarts
};

/// One line on its way to the screen; copied whole into and out of the queue.
struct DialogueContentElement {
    static void Describe(Type<DialogueContentElement>& type) {
        type.FIELD(_Text).FIELD(_LocalizedString).FIELD(ownerName).FIELD(dposition).FIELD(textType);
        type.FIELD(disableCharacterMovement).FIELD(prio).FIELD(colorTag).FIELD(forceInGameDialog);
    }
    std::string _Text;  // the final rich text
    LocalizedTerm _LocalizedString;
    std::string ownerName;
    Vec3 dposition{0};  // the world point the line belongs to
    TextType textType = TextType::Instruction;
    bool disableCharacterMovement = false;  // the pip is held while the line shows
    bool prio = false;
    std::string colorTag;
    bool forceInGameDialog = false;
};
