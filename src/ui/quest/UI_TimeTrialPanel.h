#pragma once
// The time trial's HUD card: the race's running time and the stars it still earns. The star picture
// punches whenever the score drops. It listens for as long as it exists, shown or not, and acts only
// while the run is a time trial, so any time trial finds it armed.
//
// The time reads whole seconds and milliseconds, "SS:mmm", the seconds never cut at a minute:
// 65.5 s reads "65:500".
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;

class UI_TimeTrialPanel : public SceneComponent {
public:
    static void Describe(Type<UI_TimeTrialPanel>& type);

    Ref<CanvasText> timer;
    Ref<CanvasImage> scoreImage;
    int _lastScore = 3;  // the stars shown
    float timespan = 0;  // the time shown, seconds

    /// Three stars and 00:000.
    void SetStartConditions();
    /// Shows the quest's stars; punches when they changed.
    void SetUIScore();
    /// Subscribes to the reset broadcast and the quest's start and score events, each once.
    void Arm();

    /// `seconds` to the nearest millisecond as "SS:mmm" (at least two digits of seconds).
    static std::string FormatTime(float seconds);
    /// Whether the running quest is a time trial.
    static bool InTimeTrial();

private:
    void OnEnabled() override { Arm(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void ShowScore(int score);
};
