#pragma once
// The scene's one dialogue service (Globals::GameGlobals->dialogManager). Robots hand it their lines;
// it decides which are admitted, turns their markup into rich text, queues them and shows them one
// after another: in the screen panel with the speaker's portrait while the pip stands still, in the
// speech bubble beside the action while it flies. A line may hold the pip beside its speaker or play
// its step's timeline while it shows.
//
// A reset (every run start, every switch between hub and level, the loading screen) ends the running
// dialogue, gives the pip back the flight state a held line took from it, and closes the panels at once.
#include <string>
#include <vector>

#include "flight/pip/FlightControlled.h"
#include "platform/LocalizedTerm.h"
#include "platform/SceneComponent.h"
#include "platform/TweenAnimation.h"
#include "quests/dialogue/DialogueContent.h"

class Camera;
class DialoguePanel;
class TimelinePlayer;

ENUM(PanelType, UI, Ingame)

class DialogueManager : public SceneComponent {
public:
    static void Describe(Type<DialogueManager>& type);

    /// Beyond this many world units from the head line's point a line is dropped and the panels close.
    static constexpr float kTalkDistance = 68;
    /// A held pip is pulled this far above the line's point, beside its speaker (world units).
    static constexpr float kHoldHeight = 18;
    /// Seconds the held pip takes to get there.
    static constexpr float kHoldMoveTime = 1;
    /// The bubble's tail ends this far above the line's point: the speaker's talk point.
    static constexpr float kTailRise = 28;

    Ref<DialoguePanel> _TargetPanel;          // the panel the current line shows in
    Ref<DialoguePanel> _UIDialoguePanel;      // the screen panel
    Ref<DialoguePanel> _IngameDialoguePanel;  // the speech bubble
    Ref<SceneObject> _Frame;                  // not used
    /// The pip's flight state to give back after a line that held it.
    FlightControlled::Flight_States _preDialogDisableCharacterControl =
        FlightControlled::Flight_States::flight;
    std::vector<DialogueContentElement> dialogueQue;  // head first
    std::string _lastName;                            // speaker of the last line shown
    Ref<TimelinePlayer> _activeDirector;              // started by the line now showing
    bool _hasActiveContent = false;                   // a step is speaking; a kill forgets it
    DialogueContentElement _activeDialogueElement;    // the line showing, or the last one shown
    LocalizedTerm _activeString;                      // empty between lines
    /// Replaced by the item holders at each quest set-up; the sprite names feed "[random]".
    std::vector<int> StageQuestSprites;
    std::vector<std::string> StageQuestSpriteNames;
    std::vector<int> DialogLists;  // not used
    PanelType _PanelType = PanelType::UI;
    Vec3 _elementPosition{0};  // the world point of the current bubble line
    Ref<Camera> _mainCam;
    bool disableDialog = false;  // when on, every new line ends and closes the dialogue
    bool _keepUpdatingPanelPosition = false;
    /// Set while the pip is held by a line and not yet given back; the state is given back once.
    bool _holdingPip = false;

    /// Admits a robot's line, or drops it (too far, a duplicate, the same kind as the showing line,
    /// a non-priority line over a priority one of the same speaker).
    void AddContentElement(DialogueContentElement line);
    /// The line with `_Text` made from its term's text: counts, colours, bold and item pictures.
    DialogueContentElement ProcessDialogue(DialogueContentElement line) const;
    void ResetDialogueManager();
    /// Stops the showing and its panel follow-up, empties the queue and gives the pip back its flight
    /// state when a line still holds it. The active line and term stay as they were.
    void KillDialogue();
    /// Hides both panels at once.
    void CloseDialogPanel();
    /// True with an empty queue or the pip near the head line; otherwise closes the panels.
    bool IsDialogInDistance();

    /// Where the bubble goes for a line at `linePoint` with the pip at `pip`: halfway between them,
    /// moved inwards so that the bubble's `box` (world units from its position) stays inside the view
    /// of `camera`.
    static Vec3 BubblePosition(Vec3 linePoint, Vec3 pip, const Camera* camera, Rect box);
    /// The five points of the bubble's tail from its corner `corner` towards the line's point.
    static void TailPoints(Vec3 corner, Vec3 linePoint, Vec3 out[5]);

private:
    void OnCreate() override;
    ResumableRoutine ShowUIDialogue();
    ResumableRoutine WaitForDialogEnd();
    ResumableRoutine UpdatePanelPosition();
    /// One placement of the bubble and its tail; false when the routine is to end.
    bool PlaceBubble();
    void GiveBackPip();
    /// The bubble's background in world units from the bubble's position (its whole canvas when the
    /// background has not been laid out yet).
    static Rect BubbleBox(const DialoguePanel& bubble);
    FlightControlled* Pip() const;
    Camera* MainCamera();

    RoutineHandle _showDialog, _updatePanelPosition;
    bool _showDialogSet = false;  // the show routine's handle is kept after it has run out
    TweenHandle _holdMove;        // the held pip's move beside its speaker
};
