#pragma once
// The records of a talking robot's speech: one DialogueContent per step of its dialogue, and one
// DialogueContentElement per line on its way from the robot through the dialogue queue to a panel.
//
// The lines themselves are never typed into a step: when the robot is made, each step's terms are
// generated from the robot's text key stem (see DialogueListener::GetStrings) and kept only as far as
// the term table holds them.
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"
#include "platform/Enum.h"
#include "platform/LocalizedTerm.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneEvent.h"
#include "platform/Sprite.h"
#include "platform/Type.h"

class AudioSource;
class DialogueListener;
class Quest_Conditions;
class TimelinePlayer;

/// The kind of a step; it drives the robot's choice of what to say.
ENUM(Devent, None, Conversation, Custom, Quest, Resolve, Conversation_Custom)
/// The kind of a line. Key letters: I, P, N, B; None has no letter and no list.
ENUM(TextType, Instruction, Positive, Negative, None, Bored)
/// How a step's lists give their next line.
ENUM(DialogueOrderType, Random, RandomRepeat, Sequential)

/// One step of a robot's dialogue.
struct DialogueContent {
    static void Describe(::Type<DialogueContent>& type);

    Devent Type = Devent::None;
    std::string _Text;               // a free note; the dialogue never reads it
    LocalizedTerm _LocalizedString;  // the line most recently chosen for this step
    // Generated from the robot's key stem; the instruction list is never empty after generation.
    std::vector<LocalizedTerm> FBPositiveTerms, FBNegativeTerms, FBBoredTerms, InstructionTerm;
    LocalizedTerm _localizedName;  // generated: the speaker's name
    Sprite* _Avatar = nullptr;     // the portrait; the robot's own replaces it when it has one
    float _Talkspeed = 0;          // seconds per revealed word
    float _TextVisibleTime = 0;    // seconds the whole line stays up
    Vec3 _DPosition{0};            // copied into each line, which then gets the robot's panel point
    TextType _TextType = TextType::Instruction;
    DialogueOrderType _DialogueOrderType = DialogueOrderType::Random;
    // Indices of the lines said in the current cycle of each list; cleared when the robot moves on.
    std::vector<int> _DialogueTerms_FBPositive_Sent, _DialogueTerms_FBNegative_Sent;
    std::vector<int> _DialogueTerms_Instruction_Sent, _DialogueTerms_FBBored_Sent;
    SFXenums SFX = SFXenums::none;          // the voice of the next line; the robot rewrites it per line
    Ref<AudioSource> audioSource;           // not used: the robot's own source speaks
    Ref<DialogueListener> Target;           // a robot whose progress a custom advance waits for
    SceneEvent Condition;                   // raised when a custom step performs its condition
    Ref<TimelinePlayer> Director;           // played while a Positive line of this step shows
    bool DisableCharacterMovement = false;  // the pip is held beside the robot while the line shows
    bool forceInGameDialog = false;         // not used: the robot's flag of that name counts
    std::string _dialogAnimation;           // not used
    int MaxTriggerTimes = 0;                // 0: no limit on the step's repeating lines
    int timesTriggered = 0;                 // never reset, so it outlives run restarts

    int TimesTriggered() const { return timesTriggered; }
    void SetTimesTriggered(int times) { timesTriggered = times; }
    bool CanBeTriggerd() const { return MaxTriggerTimes == 0 || timesTriggered < MaxTriggerTimes; }
    /// The speaker's name as shown; "" when the table lacks it.
    std::string Name() const { return _localizedName.Text(); }
    /// Takes `key` as the new name term.
    void SetName(std::string key) { _localizedName = LocalizedTerm(std::move(key)); }
    Sprite* Avatar() const { return _Avatar; }
    void SetAvatar(Sprite* avatar) { _Avatar = avatar; }
};

/// One line on its way to the screen; copied whole into and out of the dialogue queue.
struct DialogueContentElement {
    static void Describe(Type<DialogueContentElement>& type);

    /// Takes the step's term, name, portrait, timings, point, kind, voice, timeline and hold flag.
    /// `_Text`, `audioSource`, `quests` and `forceInGameDialog` keep what they had.
    void Set(const DialogueContent& c, std::string tag, bool priority);
    void SetQuest(Quest_Conditions* q);

    std::string _Text;  // the final rich text, made by the dialogue manager
    LocalizedTerm _LocalizedString;
    std::string ownerName;  // as shown
    Sprite* ownerAvatar = nullptr;
    float talkSpeed = 0;        // seconds per revealed word
    float textVisibleTime = 0;  // seconds the whole line stays up
    Vec3 dposition{0};          // the world point the line belongs to
    TextType textType = TextType::Instruction;
    SFXenums SFX = SFXenums::none;
    Ref<AudioSource> audioSource;  // the speaker's positional source
    Ref<TimelinePlayer> director;
    bool disableCharacterMovement = false;
    bool prio = false;             // only Positive lines have priority
    Ref<Quest_Conditions> quests;  // the speaker's deliveries: "%" becomes the number still owed
    std::string colorTag;          // "<color=#rrggbb>" of the speaker
    bool forceInGameDialog = false;

    bool operator==(const DialogueContentElement& o) const;
};
