#pragma once
// Buttons of the development scenes for what only code drives: the modal panel in each of its forms,
// the unlock offer, a round countdown run for a few seconds, a robot's quest through the status bar,
// a finished run for the finish screen, the special move's charge and the star score. What a button
// of those screens did is written on `result`.
#include <string>

#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"

class CanvasText;
class CountdownTimer;
class ModalPanel;
class SpecialChargePanel;
class TtFeedback;
class UI_QuestStatusBar;
class UI_UnlockPanel;
struct Sprite;

class DevScreenTrials : public SceneComponent {
public:
    static void Describe(Type<DevScreenTrials>& type);

    /// Opens the modal panel in form `form`: YesNoCancel, IconYesNo, IconYesNoCancel, Cancel,
    /// CancelRemove, IconCancel or Build.
    void AskModal(const std::string& form);
    /// Offers an unlock for `cost` hard currency, with or without the advert.
    void OfferUnlock(int cost, bool withAdvert);
    /// Runs the round countdown over `seconds`.
    void RunCountdown(float seconds);

    /// The status bar's robot finishes the quest it shows (its waking quest while it sleeps): the wait
    /// begins.
    void FinishShownQuest();
    /// The quest the bar offers starts; the bar follows it.
    void StartShownQuest();
    void DeliverOne();
    /// The robot forgets every quest, as on a new save.
    void ForgetRobot();

    /// A run of the given flowers, somersaults and chains ends; `finishes` is the level's finish count.
    void EndRun(int pickups, int saltos, int chains, int finishes);

    /// Adds `share` to the special move's charge; past full the charge starts again.
    void Charge(float share);
    /// One point more towards three stars, shown on the score bar.
    void ScorePoint();
    void ResetScore();
    /// Shows the star score a frame after its page opens, once its own start has hidden it.
    void ShowScore();

    /// Raised once the scene has started, for the loads that the screens are shown with.
    SceneEvent onStarted;
    Ref<UI_QuestStatusBar> bar;
    Ref<SpecialChargePanel> charge;
    Ref<TtFeedback> score;

    Ref<ModalPanel> modal;
    Ref<UI_UnlockPanel> unlock;
    Ref<CountdownTimer> countdown;
    Ref<CanvasText> resultLabel;
    Sprite* icon = nullptr;
    std::string result;  // what was pressed last

private:
    void OnStart() override { onStarted.Raise(); }
    void Answer(const std::string& what);
    ResumableRoutine Count(float seconds);
    ResumableRoutine ShowScoreNextFrame();
    RoutineHandle _counting;
    RoutineHandle _showing;
};
