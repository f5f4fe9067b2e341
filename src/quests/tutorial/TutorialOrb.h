#pragma once
// A floating hint of the tutorial level. Flown into (or started by the level), it shows its text and
// hint, follows the flown pip and watches for one objective; met, it shows its completion text for 2 s and
// then starts its second step or hides. It never freezes the game; a timed orb gives up when its time
// runs out and then stays as it stands until it is reset.
#include <string>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class Collider2D;
class FlightControlled;
class GameManager;
class RichTextLabel;
class SpriteRenderer;

class TutorialOrb : public SceneComponent {
public:
    MEMBER_ENUM(TutorialType, MoveRight = 0, MoveLeft = 1, Dash = 2, PickupPaper = 3, ReturnPaper = 4,
                ActivateRobot = 5, LandInHand = 6, Energy = 7, EnergyNoRecharge = 8)

    static void Describe(Type<TutorialOrb>& type);

    /// Starts the orb without any check.
    void StartTutOrb();
    /// Back to idle: may be triggered again, picture shown, text and hint hidden.
    void ResetOrb();
    /// Hides the text and the hint.
    void DisableOrb();
    /// Fades the picture in (on) or out over 0.5 s, with a punch of its scale.
    void SetGraphic(bool on);
    /// Whether the current step's objective is met now.
    bool FinishedObjective();

    TutorialType tutorialType = TutorialType::MoveLeft;
    std::string EnabledText = "start";
    std::string CompleteText = "Completed!";
    std::string FailedText = "Not completed :(";
    float TimeBeforeReset = 10;  // seconds
    float DelayBeforeStart = 0;  // seconds
    bool StartActive = false;
    bool UseTime = true;
    bool MoveWithPlayer = true;
    Ref<SceneObject> VisualHint;
    float minimumTimeVisible = 3;
    Ref<SceneObject> activationButton;  // a marked activation button; kept for the scene
    Ref<SceneObject> OtherQuestObjectToActivate;
    Ref<RichTextLabel> textLabel;
    Vec3 startPosition{0};
    Ref<GameManager> gm;
    Ref<SpriteRenderer> sp;
    Ref<FlightControlled> player;
    bool HasBeenTriggered = false;
    bool HasBeenCompleted = false;
    float TimeSinceTriggerStart = 0;  // seconds
    bool PlayAudio = true;
    bool MultiStep = false;
    int step = 0;
    std::string EnabledText_Step2 = "start";
    std::string CompleteText_Step2 = "Completed!";
    float _timer = 0;
    float _timeStart = 0;  // game seconds

    static constexpr float kHoldTime = 0.25f;      // seconds a movement touch must be held, strictly more
    static constexpr float kCompleteShowTime = 2;  // seconds the completion text stays
    static constexpr float kGraphicTime = 0.5f;    // seconds of the picture's fade and punch

private:
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine OrbRoutine();
    ResumableRoutine CompleteRoutine();
    bool Faces(Vec2 direction) const;
    /// The pip flown now: Globals' player of the moment. A tutorial opened from the hub starts its
    /// orbs while one of the hub's pips is still the player.
    FlightControlled* FlownPip();
    RoutineHandle _orb;
    RoutineHandle _complete;
};
