/*
 * Registers the fields of dialogue steps and lines, and builds a line from a step. Set copies what
 * the step holds and takes the colour tag and priority from its caller; SetQuest adds the
 * speaker's quests separately. Equality compares two lines field by field.
 */
#include "quests/dialogue/DialogueContent.h"

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Timeline.h"
#include "quests/Quest_Conditions.h"
#include "quests/dialogue/DialogueListener.h"

// Written ::Type because the struct has a field named Type, which would hide the template inside
// its scope.
void DialogueContent::Describe(::Type<DialogueContent>& type) {
    type.FIELD(Type).FIELD(_Text).FIELD(_LocalizedString).FIELD(FBPositiveTerms).FIELD(FBNegativeTerms);
    type.FIELD(FBBoredTerms).FIELD(InstructionTerm).FIELD(_localizedName).FIELD(_Avatar).FIELD(_Talkspeed);
    type.FIELD(_TextVisibleTime).FIELD(_DPosition).FIELD(_TextType).FIELD(_DialogueOrderType);
    type.FIELD(_DialogueTerms_FBPositive_Sent).FIELD(_DialogueTerms_FBNegative_Sent);
    type.FIELD(_DialogueTerms_Instruction_Sent).FIELD(_DialogueTerms_FBBored_Sent).FIELD(SFX);
    type.FIELD(audioSource).FIELD(Target).FIELD(Condition).FIELD(Director).FIELD(DisableCharacterMovement);
    type.FIELD(forceInGameDialog).FIELD(_dialogAnimation).FIELD(MaxTriggerTimes).FIELD(timesTriggered);
}

void DialogueContentElement::Describe(Type<DialogueContentElement>& type) {
    type.FIELD(_Text).FIELD(_LocalizedString).FIELD(ownerName).FIELD(ownerAvatar).FIELD(talkSpeed);
    type.FIELD(textVisibleTime).FIELD(dposition).FIELD(textType).FIELD(SFX).FIELD(audioSource);
    type.FIELD(director).FIELD(disableCharacterMovement).FIELD(prio).FIELD(quests).FIELD(colorTag);
    type.FIELD(forceInGameDialog);
}

void DialogueContentElement::Set(const DialogueContent& c, std::string tag, bool priority) {
    _LocalizedString = c._LocalizedString;
    // The name is resolved to its shown text at this moment, while the line itself is still
    // carried as a term.
    ownerName = c.Name();
    ownerAvatar = c._Avatar;
    talkSpeed = c._Talkspeed;
    textVisibleTime = c._TextVisibleTime;
    dposition = c._DPosition;
    textType = c._TextType;
    SFX = c.SFX;
    director = c.Director;
    disableCharacterMovement = c.DisableCharacterMovement;
    colorTag = std::move(tag);
    prio = priority;
}

// Set leaves quests alone, so a reused element keeps its former quests until this is called.
void DialogueContentElement::SetQuest(Quest_Conditions* q) { quests = q; }

bool DialogueContentElement::operator==(const DialogueContentElement& o) const {
    // quests takes no part, so lines that differ just there count as equal. Avatars compare by
    // address and the timings by exact value.
    return _Text == o._Text && _LocalizedString == o._LocalizedString && ownerName == o.ownerName &&
           ownerAvatar == o.ownerAvatar && talkSpeed == o.talkSpeed && textVisibleTime == o.textVisibleTime &&
           dposition == o.dposition && textType == o.textType && SFX == o.SFX &&
           audioSource == o.audioSource && director == o.director &&
           disableCharacterMovement == o.disableCharacterMovement && prio == o.prio &&
           colorTag == o.colorTag && forceInGameDialog == o.forceInGameDialog;
}
