#pragma once
// The hub's bar of one quest-giving robot: while its catalogue waits, a countdown and an early unlock;
// when a quest can be had, the next quest and its reward; while the quest runs, its progress and an
// abort button; when it is ready to hand in, the bar lights up. It follows the quest's events and
// raises OnStatusNotification whenever its content changes.
//
// Scenes bind the loads: LoadQuestData(catalogue) shows a robot, LoadLockedQuest(catalogue) only its
// wait. The countdown ticks once a second and stops at 00m:00 when the wait runs out; only one runs.
#include <string>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "quests/catalog/QuestCatalog.h"
#include "ui/status/QuestBarState.h"

class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class PipQuest;
struct Sprite;

class UI_QuestStatusBar : public SceneComponent {
public:
    static void Describe(Type<UI_QuestStatusBar>& type);

    void LoadQuestData(QuestCatalog* _questCatalog);
    /// Shows `_quest` of the catalogue, lit up and following its status; no quest shows NewQuest.
    void LoadQuest(PipQuest* _quest, QuestCatalog* _questCatalog);
    /// Takes the catalogue when one is given and shows its wait.
    void LoadLockedQuest(QuestCatalog* _catalog);
    void SetState(QuestBarState _state);
    void CheckQuestState();
    /// "Delivered/Target" on both progress lines.
    void UpdateCounter();
    void Unsubscribe();
    /// Gives up the running quest: the banner says so and the quest is not started any more.
    void AbortQuest();
    /// Asks before the early unlock.
    void UnlockQuest();
    /// The confirmed unlock: the wait is lifted and the robot shown again.
    void UnlockQuestStep2();
    bool IsActivated() const;
    /// "06m:00" with an hour or less to go, "02h:05" with more; "00m:00" once the wait is over.
    std::string GetFormattedTime();
    /// Formats a wait in seconds as the countdown shows it.
    static std::string FormatWait(double seconds);

    Event<> OnStatusNotification;
    Ref<CanvasGroup> _canvasgroup;
    Ref<CanvasText> textField;
    Color DarkBlue = Colors::Hex("#2a2244");
    Color LockedColor = Colors::Hex("#5d4a78");
    Color Yellow = Colors::Hex("#ffd84a");
    Sprite* LockedIcon = nullptr;
    Ref<CanvasImage> QuestIcon;
    Ref<CanvasImage> FullFrame;
    Ref<CanvasImage> SmallFrame;
    Ref<SceneObject> TimeboxFrame;
    Ref<Button> UnlockButton;
    Ref<CanvasText> unlockTextField;
    Ref<CanvasText> timeboxTextField;
    std::string WaitForTime = "Unlock in :";
    Ref<Button> AbortButton;
    Ref<SceneObject> ProgressPanel;
    Ref<CanvasText> ProgressText;
    Ref<SceneObject> ProgressPanelActivation;
    Ref<CanvasText> ProgressTextActivation;
    Ref<SceneObject> RewardPanel;
    Ref<CanvasText> RewardText;
    QuestCatalog::TimeSpan timeTillNextQuest = QuestCatalog::TimeSpan::min();
    QuestCatalog* questCatalog = nullptr;
    PipQuest* activeQuest = nullptr;
    float wait = 1;  // seconds between two ticks of the countdown
    bool canGetQuest = true;
    QuestBarState state = QuestBarState::Locked;
    /// The countdown is running.
    bool counting = false;

    /// The countdown routine; the loads stop it.
    ResumableRoutine UpdateCountdown();

private:
    void OnCreate() override;
    void OnDisabled() override;
    void StartCountdown();
    void StopCountdown();
    void SubscribeCounter();
    void ReplaceClick(Button* button, void (UI_QuestStatusBar::*action)(), const void* key);
    std::string Formatted(const std::string& text) const;

    RoutineHandle _countdown;
    char _unlockKey = 0, _abortKey = 0;  // identities of the click handlers added here
};
