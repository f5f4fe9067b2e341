#pragma once
// A talking robot in a level: its steps of dialogue, where it stands in them, and the hint it shows
// when it has something to say. Robots talk only in pickup runs (or where no run controller exists).
// Each run start puts every robot back at its first step.
#include <string>
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"
#include "quests/dialogue/DialogueContent.h"

class DialogueListener : public SceneComponent {
public:
    static void Describe(Type<DialogueListener>& type);

    std::string textContentID = "Stage01/Robot_S01_";  // stem of the robot's text keys
    std::string _Name;
    Color _Color = Colors::White;  // the speaker's colour in its lines
    Ref<SpriteRenderer> _ConversationHintIcon, _ConversationHintCircle;
    std::vector<DialogueContent> DContent;  // the steps, in order
    int DCurrent = 0;                       // state: the current step
    bool Init = false;                      // state: set up at the first contact
    bool IsTriggered = false;               // state: the pip is in the area and the robot engaged
    bool _dialogStateChanged = false;
    bool _isCharacterLanded = false;
    float CloseDialogueDistance = 10;  // world units
    int AdditionalInstuction = 0;
    bool IsEddy = false;
    bool forceInGameDialog = false;
    Vec3 m_TargetPosition{1, 0, 2};  // the talk point

    /// Back to the first step for a new run, not engaged, the hint shown by the step.
    void ResetDialogueListener();
    /// Shows the hint when the current step is a conversation (or the pip carries a quest item).
    void ToggleConversationFeedback();
    void ShowConversationFeedback(bool show);

private:
    /// Robots speak only in pickup runs, or with no run controller at all.
    static bool RunAllowsTalk();
};
