#pragma once
// A talking robot in a level. While the pip is inside its trigger area the robot walks its list of
// dialogue steps, decides which kind of line fits (instruction, positive, negative, bored), picks the
// line, gives it a voice and hands it to the scene's dialogue manager. A robot with delivery
// conditions is a quest giver: it waits on its Quest step until every item is delivered, and its last
// step ends the level. Robots talk only in pickup runs (or where no run controller exists).
//
// Text keys: step i (from 0) of a robot with stem S speaks S + "D" + (i + 1, two digits at least) + "_"
// + a kind letter (I, P, N, B) + a number from 01; the numbering ends at the first gap. S + "Name" is
// the speaker's name.
#include <string>
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"
#include "quests/dialogue/DialogueContent.h"

class AnimationHandler;
class AudioSource;
class FlightControlled;
class Quest_Conditions;

class DialogueListener : public SceneComponent {
public:
    static void Describe(Type<DialogueListener>& type);

    std::string textContentID = "Stage01/Robot_S01_";  // stem of the robot's text keys
    std::string _Name;                                 // the name key when the stem has no name
    Sprite* _Avatar = nullptr;                         // copied into every step when set
    Color _Color = Colors::White;                      // the speaker's colour in its lines
    float _TalkSpeed = 0;                              // seconds per word; 0 or less: the shared tuning's
    float _TextVisibleTime = 0;     // seconds a whole line stays; 0 or less: the shared tuning's
    Ref<AnimationHandler> _Ani;     // found on the robot when not set
    Ref<Quest_Conditions> _Quests;  // found on the robot when not set; a robot with them is a quest giver
    Ref<SpriteRenderer> _ConversationHintIcon, _ConversationHintCircle;
    std::vector<DialogueContent> DContent;  // the steps, in order
    int DCurrent = 0;                       // state: the current step
    bool Init = false;                      // state: set up at the first contact
    bool IsTriggered = false;               // state: the pip is in the area and the robot engaged
    bool _dialogStateChanged = false;       // state: something changed since the last decision
    bool _isCharacterLanded = false;        // state: the pip counts as landed beside the robot
    float CloseDialogueDistance = 10;       // world units from the talk point
    int AdditionalInstuction = 0;           // state: instructions said in this visit
    std::string Colortag;                   // "<color=#rrggbb>" of `_Color`, made at set-up
    bool IsEddy = false;                    // every line in Eddy's voice
    bool forceInGameDialog = false;         // every line goes to the bubble
    Vec3 m_TargetPosition{1, 0, 2};         // the talk point, in the world
    /// The talk point was authored from the robot's own place, as a template does; it is turned into
    /// a world point when the robot is made.
    bool talkPointIsLocal = false;
    Ref<AudioSource> audioSource;  // the robot's positional voice
    /// Steps and names that found no text while the content check made the robots.
    static inline std::vector<std::string> missingLines;

    Vec3 DPivot() const { return m_TargetPosition; }
    void SetDPivot(Vec3 point) { m_TargetPosition = point; }

    /// Generates the terms of every step from the key stem; once, when the robot is made.
    void GetStrings();
    /// The numbered terms prefix + 01, 02, ... up to the first key the table lacks or leaves empty.
    static std::vector<LocalizedTerm> GetTextTermList(const std::string& prefix);
    /// The key's text now, or "" when it is missing or empty.
    static std::string GetContent(const std::string& key);
    /// The index of the next line of `terms` in `order`, recorded in `sent`. A Random cycle says every
    /// line once and starts the next cycle with the first.
    static int PickDialogue(const std::vector<LocalizedTerm>& terms, std::vector<int>& sent,
                            DialogueOrderType order);

    /// Set-up at the first contact: timings, portrait, colour tag, voice source, hint.
    void InitAllContent();
    /// Back to the first step for a new run, not engaged, the hint shown by the step.
    void ResetDialogueListener();
    /// On to the next step; the last step is never left.
    void IncreaseDialogProgress();
    /// Waits for the current step's Target robot to reach step `dcurrent`, talking meanwhile.
    void CustomDialogueAdvance(int dcurrent);
    /// Chooses a line of `kind` from `step` and hands it to the dialogue manager.
    void SendDialogue(DialogueContent& step, TextType kind);
    void SendDialogue(TextType kind);
    /// Jumps to the first Quest step, when the current one is not.
    void SetDialogStateToQuest();
    void PerformCustomCondition();
    /// The decision of one contact step: what to say, or whether to move on.
    void CheckConditions();
    void CheckIfCharacterLanded();
    float DistanceToPlayer() const;
    /// Where this robot's lines stand: between its talk point and its figure, under the talk point.
    Vec3 GetDialoguePanelPosition() const;
    /// False when `term` is the line now showing.
    bool CanSendDialog(const LocalizedTerm& term) const;
    /// False while an instruction waits in the queue.
    bool CanSendNegative() const;
    void ShowConversationFeedback(bool show);
    /// Shows the hint when the current step is a conversation or the pip carries a quest item.
    void ToggleConversationFeedback();
    void SetupAudioSource();

private:
    std::string SceneName() const;
    void OnCreate() override;
    void OnDisabled() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
    /// The contact gate: no talk while loading, outside pickup runs, or with anything but the pip.
    bool Admits(Collider2D& other) const;
    /// Robots speak only in pickup runs, or with no run controller at all.
    static bool RunAllowsTalk();
    bool StepValid() const { return DCurrent >= 0 && DCurrent < static_cast<int>(DContent.size()); }
    bool IsLastStep() const { return DCurrent == static_cast<int>(DContent.size()) - 1; }
    bool LimitReached(const DialogueContent& step) const;
    void Talk();
    /// `instruction` while the visit has instructions left, else the bored line.
    void SendInstructionOrBored(DialogueContent& step, TextType instruction);
    void PlayAnimationNamed(const std::string& name, bool loop);
    static FlightControlled* Pip();
    bool TargetShowsText() const;
    bool ScreenPanelShowsText() const;
};
