#pragma once
// The short countdown before a finished level closes: a number counting 4, 3, 2, 1, 0, a fill that
// grows over it and a button to stay in the level. When it runs out the spawn point's end routine ends
// the level. The same countdown runs without the button, and without ending anything, while the pip
// sits landed in the exit tunnel.
//
// A countdown belongs to the run that started it: a restart or a change of level stops it and clears
// its tunnel flag, so it can neither end the next run nor leave that run's level end unable to close.
#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class CanvasText;
class UI_CorePanel;

class UI_EndgameCancelation : public SceneComponent {
public:
    static void Describe(Type<UI_EndgameCancelation>& type);

    /// Opens the countdown; ignored while one has been started and not cancelled.
    void PerformEndGameCountdown(bool _cancancel);
    /// The exit tunnel's countdown: no cancel button, and it does not end the level.
    void PeformEndGameCountdownFromTunnel();
    /// Stops a countdown (the cancel button, pause over a tunnel countdown), then shows the tunnel's
    /// landing hint when the run is finished.
    void CancelEndGameCountdown();
    void CancelEndGameCountdownFromTunnel();
    /// Drops whatever countdown there is without a word: for a run that restarts or is left.
    void StopCountdown();
    void ShowContent(bool show);

    float _Countdown = 4;  // seconds of the count and of the fill
    float TempCountdown = 0;
    bool _startedFromTunnel = false;
    /// A countdown was started and not cancelled; one that ran out leaves it set until the next run.
    bool EndingGame = false;
    Ref<Button> Btn_CancelEndGame;
    Ref<UI_CorePanel> _CorePanel;  // on this object, taken when created
    Ref<CanvasImage> _TimeVisual;
    Ref<CanvasText> _Countdowntext;

private:
    void OnCreate() override;
    void Begin(bool cancancel);
    ResumableRoutine Countdown();
    /// Whether the run the countdown was started in is still the one going.
    bool SameRun() const;

    RoutineHandle EndingGameCountdown;
    RefId _run;  // the spawn point of the run that started the countdown
};
