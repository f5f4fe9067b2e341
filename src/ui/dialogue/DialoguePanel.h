#pragma once
// One of the two places a robot's line shows: the screen panel (with the speaker's portrait, used
// while the pip stands still) or the speech bubble (a world canvas beside the action, used while it
// flies; the dialogue manager moves it and draws its tail). A panel takes one line at a time: it sets
// the text, name and portrait, plays the voice once on the speaker's own source, reveals the text word
// by word at the line's talk speed, holds the whole line and then fades itself out.
//
// The reveal follows game time: a line of n words shows its first word at 0.25 s + the talk speed, is
// whole at 0.25 s + n x the talk speed, and starts to fade the visible time after that.
#include "core/audio/SFXenums.h"
#include "platform/Event.h"
#include "platform/SceneComponent.h"
#include "quests/dialogue/DialogueContent.h"
#include "quests/dialogue/DialogueManager.h"

class AudioSource;
class Camera;
class CanvasImage;
class CanvasText;
class LineRenderer;
class SpriteRenderer;

class DialoguePanel : public SceneComponent {
public:
    using DoneShowingText = Event<>;

    static void Describe(Type<DialoguePanel>& type);

    /// Seconds before the first word of a line shows.
    static constexpr float kRevealDelay = 0.25f;
    /// Seconds of a fade in or out.
    static constexpr float kFadeTime = 0.2f;
    /// Half the background's width when a panel has none (canvas units).
    static constexpr float kDefaultCornerHalfWidth = 900;

    /// Shows a line of the dialogue queue.
    void SetDialogueContent(const DialogueContentElement& line);
    /// Shows a step directly: its text taken as a term, or as it stands when that has no text.
    void SetDialogueContent(const DialogueContent& step);
    /// Opens the panel and starts the reveal, unless a reveal is running already (then the new text
    /// takes over its word count).
    void ShowDialogue();
    /// Stops the reveal, empties the text and tells the subscribers.
    void StopShowingText();
    void DisplayDialogPanel(bool show, bool instant);
    /// Plays the voice once on `source`, unless the last voice is still playing: voices never overlap.
    void PlayVoice(SFXenums sfx, AudioSource* source);
    /// Slides the tail's corner along the background by `viewportX` (0 left edge .. 1 right edge).
    void DialogCornerOffset(float viewportX);
    void KillDialoguePanel();
    bool IsShowingDialog() const { return ShowingText; }

    DoneShowingText IsDoneShowingText;
    Ref<SceneObject> _Frame;         // switched on to show, off once hidden
    Ref<CanvasImage> _UIBG;          // the background; its width bounds the tail's corner
    Ref<SpriteRenderer> _IngameBG;   // a world background of the bubble, optional
    Ref<CanvasImage> _Avatar;        // the portrait (screen panel)
    Ref<CanvasText> _Text;           // the line
    Ref<CanvasText> _Name;           // the speaker
    float TalkSpeed = 0;             // seconds per revealed word (per line)
    float TextVisibleTime = 0;       // seconds the whole line stays up (per line)
    SFXenums _SFX = SFXenums::none;  // the last voice given
    float BG_show_alpha = 1;         // the backgrounds' alpha when shown
    Ref<CanvasImage> dialogCorner;   // where the tail starts
    PanelType _PanelType = PanelType::UI;
    Ref<LineRenderer> _lr;     // the bubble's tail: 5 points
    bool ShowingText = false;  // a line is being revealed or held
    Ref<AudioSource> _activeAudioSource;
    Ref<Camera> cam;  // the main camera, looked up when missing

private:
    void OnStart() override;
    void OnDisabled() override { IsDoneShowingText.Clear(); }
    ResumableRoutine ShowText();
    void TakeTimings(float talkSpeed, float visibleTime);

    RoutineHandle COShowingText;
};
