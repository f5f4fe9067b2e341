/*
 * Shows one quest of a catalogue, or the wait for the next one, as one of five states. The load
 * methods choose the quest and catalogue, CheckQuestState derives the state from them, and
 * SetState paints it and sets up what the state needs: a countdown when locked, the quest's events
 * when running. Those events lead back to CheckQuestState and UpdateCounter, so the bar follows a
 * running quest. The subscriptions belong to activeQuest and have to be dropped before it is
 * replaced.
 */
#include "ui/status/UI_QuestStatusBar.h"

#include <cmath>

#include <fmt/format.h>

#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "quests/PipQuest.h"
#include "ui/core/UI_Confirm.h"
#include "ui/core/UI_Manager.h"
#include "ui/level/UI_QuestInformation.h"

void UI_QuestStatusBar::Describe(Type<UI_QuestStatusBar>& type) {
    type.FIELD(OnStatusNotification).FIELD(_canvasgroup).FIELD(textField).FIELD(DarkBlue).FIELD(LockedColor);
    type.FIELD(Yellow)
        .FIELD(LockedIcon)
        .FIELD(QuestIcon)
        .FIELD(FullFrame)
        .FIELD(SmallFrame)
        .FIELD(TimeboxFrame);
    type.FIELD(UnlockButton)
        .FIELD(unlockTextField)
        .FIELD(timeboxTextField)
        .FIELD(WaitForTime)
        .FIELD(AbortButton);
    type.FIELD(ProgressPanel)
        .FIELD(ProgressText)
        .FIELD(ProgressPanelActivation)
        .FIELD(ProgressTextActivation);
    type.FIELD(RewardPanel).FIELD(RewardText).FIELD(questCatalog).FIELD(activeQuest).FIELD(wait);
    type.FIELD(canGetQuest).FIELD(state).FIELD(counting);
    type.ACTION(LoadQuestData)
        .ACTION(LoadQuest)
        .ACTION(LoadLockedQuest)
        .ACTION(SetState)
        .ACTION(CheckQuestState);
    type.ACTION(UpdateCounter).ACTION(Unsubscribe).ACTION(AbortQuest).ACTION(UnlockQuest);
    type.ACTION(UnlockQuestStep2).ACTION(IsActivated).ACTION(GetFormattedTime);
}

void UI_QuestStatusBar::OnCreate() { _canvasgroup = GetComponent<CanvasGroup>(); }

void UI_QuestStatusBar::OnDisabled() {
    Unsubscribe();
    counting = false;  // the routine ends with the object
}

// Works on the current activeQuest only. Called after the pointer has changed, it would leave the
// listeners on the old quest.
void UI_QuestStatusBar::Unsubscribe() {
    if (!activeQuest) return;
    activeQuest->OnQuestStatusProgress.Remove(this, &UI_QuestStatusBar::UpdateCounter);
    activeQuest->OnQuestStatusChanged.Remove(this, &UI_QuestStatusBar::CheckQuestState);
}

void UI_QuestStatusBar::SubscribeCounter() {
    if (!activeQuest) return;
    activeQuest->OnQuestStatusProgress.Add(this, &UI_QuestStatusBar::UpdateCounter);
    // Also the status, so that a quest running to its end lights the bar up.
    activeQuest->OnQuestStatusChanged.Add(this, &UI_QuestStatusBar::CheckQuestState);
}

void UI_QuestStatusBar::StopCountdown() {
    StopRoutine(_countdown);
    counting = false;
}

void UI_QuestStatusBar::StartCountdown() {
    // One countdown at a time: a second start replaces the first.
    StopCountdown();
    // An inactive object gets no countdown, and counting stays false. The next change to Locked
    // while it is active starts one.
    if (!Object().ActiveInHierarchy()) return;
    counting = true;
    _countdown = StartRoutine(UpdateCountdown());
}

void UI_QuestStatusBar::LoadQuestData(QuestCatalog* _questCatalog) {
    // Done first, while activeQuest still points to the old quest.
    Unsubscribe();
    StopCountdown();
    questCatalog = _questCatalog;
    if (!questCatalog) return;
    if (questCatalog->CanGetQuest()) {
        canGetQuest = true;
        activeQuest = questCatalog->GetNewPipQuest();
        SetState(QuestBarState::NewQuest);
    } else {
        SetState(QuestBarState::Locked);
        canGetQuest = false;
        timeTillNextQuest = questCatalog->TimeBeforeActive();
    }
    // The state set above is a first guess; the quest's own progress may replace it, for example
    // with Active for a quest already running.
    CheckQuestState();
}

// A null catalogue keeps the present one. A null quest shows NewQuest, unless the catalogue is
// still waiting, in which case CheckQuestState turns the bar to Locked.
void UI_QuestStatusBar::LoadQuest(PipQuest* _quest, QuestCatalog* _questCatalog) {
    Unsubscribe();
    if (_questCatalog) questCatalog = _questCatalog;
    StopCountdown();
    activeQuest = _quest;
    // The second call is for the new quest: if the bar already listened to it, it is not added
    // twice.
    Unsubscribe();
    if (activeQuest) {
        SetState(QuestBarState::Highlight);
        // Comes after SetState, which begins by dropping the subscriptions.
        activeQuest->OnQuestStatusChanged.Add(this, &UI_QuestStatusBar::CheckQuestState);
    } else {
        SetState(QuestBarState::NewQuest);
    }
    CheckQuestState();
}

void UI_QuestStatusBar::LoadLockedQuest(QuestCatalog* _catalog) {
    if (_catalog) questCatalog = _catalog;
    SetState(QuestBarState::Locked);
}

// The catalogue's wait outranks the quest: while CanGetQuest is false the bar is Locked, whatever
// the progress of activeQuest. Without a catalogue only the progress counts.
void UI_QuestStatusBar::CheckQuestState() {
    if (questCatalog && !questCatalog->CanGetQuest()) {
        SetState(QuestBarState::Locked);
        return;
    }
    if (!activeQuest) return;
    switch (activeQuest->progress) {
        case QuestProgress::NotActive:
            SetState(QuestBarState::NewQuest);
            break;
        case QuestProgress::Finish:
            // A finished quest keeps the look it had; the bar just stops listening.
            Unsubscribe();
            break;
        case QuestProgress::Active:
            SetState(IsActivated() ? QuestBarState::Active : QuestBarState::Activation);
            UpdateCounter();
            break;
        case QuestProgress::ReadyToFinish:
            SetState(QuestBarState::Highlight);
            break;
        default:
            break;
    }
}

// Each "{0}" is replaced, so "Help {0}!" with the name "Bolt" gives "Help Bolt!". A cut-off "{0"
// at the end does not match and is copied as it is, and the inserted name is not searched again.
std::string UI_QuestStatusBar::Formatted(const std::string& text) const {
    // The description names the robot as "{0}"; any other brace is left as written.
    const std::string name = questCatalog ? questCatalog->RobotName_Fancy : std::string();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += name;
            // With the loop's own step this passes the three characters of the placeholder.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

void UI_QuestStatusBar::ReplaceClick(Button* button, void (UI_QuestStatusBar::*action)(), const void* key) {
    if (!button) return;
    // The click list is emptied first because SetState can run again for the same state, as it
    // does twice when LoadQuestData finds the catalogue waiting.
    button->onClick.Clear();
    button->onClick.listeners.Add(
        key, [this, action] { (this->*action)(); }, this);
}

// Paints the whole bar for any state, so no state relies on what the one before it left visible.
// The order counts: the quest's text and colour go in first, and the state's own values then
// replace them where they differ.
void UI_QuestStatusBar::SetState(QuestBarState _state) {
    // Every state starts without listeners; only Active and Activation take them up again, through
    // SubscribeCounter below.
    Unsubscribe();
    auto show = [](const auto& ref, bool on) {
        if (ref) ref->Object().SetActive(on);
    };
    auto showObject = [](const Ref<SceneObject>& ref, bool on) {
        if (ref) ref->SetActive(on);
    };
    auto tint = [](const auto& ref, Color c) {
        if (ref) ref->color = c;
    };
    if (activeQuest) {
        tint(QuestIcon, questCatalog ? questCatalog->QuestCatalog_Color : Colors::White);
        if (textField) textField->SetText(Formatted(activeQuest->Description));
        if (RewardText) RewardText->SetText(std::to_string(activeQuest->Reward));
    }
    const bool locked = _state == QuestBarState::Locked;
    const bool active = _state == QuestBarState::Active;
    const bool activation = _state == QuestBarState::Activation;
    const bool highlight = _state == QuestBarState::Highlight;
    const bool newQuest = _state == QuestBarState::NewQuest;

    tint(textField, highlight ? DarkBlue : Yellow);
    // Replaces the description written above, since activeQuest may still hold an earlier quest
    // while the bar is locked.
    if (locked && textField) textField->SetText(WaitForTime);
    if (activation && textField && activeQuest) textField->SetText(Formatted(activeQuest->Description));

    // Exactly one of the two frames shows in each state: the small one for Locked and Active, the
    // full one for the other three.
    show(FullFrame, newQuest || activation || highlight);
    tint(FullFrame, active || highlight ? Yellow : DarkBlue);
    show(SmallFrame, locked || active);
    tint(SmallFrame, locked ? LockedColor : (highlight ? Yellow : DarkBlue));

    show(UnlockButton, locked);
    if (locked && UnlockButton) {
        Currency* wallet = Currency::Find();
        // The button stays visible but takes no press when there is no wallet or it cannot pay 1.
        UnlockButton->interactable = wallet && wallet->CanPayHardcurrency(1);
        ReplaceClick(UnlockButton.Get(), &UI_QuestStatusBar::UnlockQuest, &_unlockKey);
    }
    showObject(TimeboxFrame, locked);
    show(unlockTextField, locked);
    show(timeboxTextField, locked);
    showObject(RewardPanel, newQuest || highlight);
    show(AbortButton, active);
    if (active || activation) ReplaceClick(AbortButton.Get(), &UI_QuestStatusBar::AbortQuest, &_abortKey);
    showObject(ProgressPanel, active);
    showObject(ProgressPanelActivation, activation);

    if (QuestIcon) {
        // NewQuest and Highlight fall through both branches and keep the catalogue's colour set
        // above.
        if (locked) {
            QuestIcon->sprite = LockedIcon;
            QuestIcon->color = DarkBlue;
        } else if ((active || activation) && activeQuest) {
            QuestIcon->sprite = activeQuest->Icon;
            QuestIcon->color = Yellow;
        }
    }

    // Stored before the notifications below, so a listener that reads state finds the new one.
    state = _state;
    if (locked) {
        StartCountdown();
    } else if (active || activation) {
        SubscribeCounter();
        OnStatusNotification.Raise();
        UpdateCounter();
    } else if (highlight) {
        OnStatusNotification.Raise();
    }
}

// Writes the same text, such as "2/5", to both progress panels, though at most one of them shows,
// so the counter is right whichever state comes next.
void UI_QuestStatusBar::UpdateCounter() {
    if (activeQuest) {
        const std::string text = fmt::format("{}/{}", activeQuest->Delivered, activeQuest->Target);
        if (ProgressText) ProgressText->SetText(text);
        if (ProgressTextActivation) ProgressTextActivation->SetText(text);
    }
    OnStatusNotification.Raise();
}

bool UI_QuestStatusBar::IsActivated() const { return questCatalog && questCatalog->IsActivated(); }

// Two units at a time, rounded down: 5400 s reads "01h:30", 3601 s "01h:00", 3600 s "60m:00" and
// 59.9 s "00m:59". Hours are not cut at a day: 90000 s reads "25h:00".
std::string UI_QuestStatusBar::FormatWait(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, also lands here.
    if (!(seconds > 0)) return "00m:00";
    const auto whole = static_cast<long long>(std::floor(seconds));
    if (seconds > 3600) return fmt::format("{:02}h:{:02}", whole / 3600, whole / 60 % 60);
    // Within the last hour the minutes are counted whole, so that an hour reads 60m:00.
    return fmt::format("{:02}m:{:02}", whole / 60, whole % 60);
}

std::string UI_QuestStatusBar::GetFormattedTime() {
    if (!questCatalog) return FormatWait(0);
    // Also refreshes the stored wait, so each tick of the countdown asks the catalogue again
    // instead of subtracting by itself.
    timeTillNextQuest = questCatalog->TimeBeforeActive();
    // Past the wait the catalogue answers with the most negative span: that reads as no time left.
    if (timeTillNextQuest == QuestCatalog::TimeSpan::min()) return FormatWait(0);
    return FormatWait(std::chrono::duration<double>(timeTillNextQuest).count());
}

ResumableRoutine UI_QuestStatusBar::UpdateCountdown() {
    for (;;) {
        const std::string text = GetFormattedTime();
        // The text is written before the check below, so the last pass still shows the final time
        // before the loop ends.
        if (timeboxTextField) timeboxTextField->SetText(text);
        if (!questCatalog || questCatalog->CanGetQuest()) break;  // stays at 00m:00 until the next load
        // A wait of 0 or less falls back to 1 s, so the loop pauses between passes.
        co_await Seconds(wait > 0 ? wait : 1);
    }
    // Reached only when the loop ends by itself; a routine stopped from outside has the flag
    // cleared by StopCountdown or OnDisabled.
    counting = false;
}

// The information panel hears of the cancellation even when no quest is active; the rest needs
// one. If the catalogue is waiting, the bar ends up Locked instead of offering the quest.
void UI_QuestStatusBar::AbortQuest() {
    Unsubscribe();
    if (UI_Manager* ui = FindAnyOfType<UI_Manager>(true); ui && ui->ui_questInformation)
        ui->ui_questInformation->SetState(QuestStatusBarStates::QuestCancelled);
    if (!activeQuest) return;
    activeQuest->SetQuestProgress(QuestProgress::NotActive);
    // The reset is quiet, so the bar looks again itself: the quest is on offer once more.
    CheckQuestState();
}

void UI_QuestStatusBar::UnlockQuest() {
    // Looked up, not made: a scene without the dialog offers no early unlock.
    UI_Confirm* confirm = FindAnyOfType<UI_Confirm>(true);
    if (!confirm) return;
    confirm->Confirm("Unlock level now for 1?",
                     EventButton{"Unlock",
                                 {},
                                 [this] {
                                     UnlockQuestStep2();
                                     // Looked up again at the press, not captured, so a dialog
                                     // that has gone in the meantime is not touched.
                                     if (UI_Confirm* c = FindAnyOfType<UI_Confirm>(true)) c->ClosePanel();
                                 }},
                     EventButton{"Cancel", {}, {}}, "", nullptr);
}

void UI_QuestStatusBar::UnlockQuestStep2() {
    Unsubscribe();
    if (!questCatalog) return;
    questCatalog->UnlockNew();
    // A full reload asks the catalogue afresh: if it now gives a quest, the bar shows that one; if
    // not, it is Locked again with a new countdown.
    LoadQuestData(questCatalog);
}
