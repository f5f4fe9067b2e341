/*
 * Turns a quest state or a free text into the banner's two lines, then runs the banner from
 * fade-in to close. SetState and SetQuestState pick the quest and hand the state to LoadContent,
 * while CustomHeader writes its own texts; both ways end in OpenPanel, which starts KeepOpen. That
 * routine counts the time, fades the group out and calls ClosePanel. The methods share
 * questStatus, _alwaysOpen and timer, so these must be set before the routine reads them.
 */
#include "ui/level/UI_QuestInformation.h"

#include "core/data/LevelData.h"
#include "core/game/GameManager.h"
#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "ui/level/UI_QuestInformationBar.h"

namespace {
// The running quest, or null outside a run.
PipQuest* RunningQuest() {
    GameManager* run = GameManager::gameManager.Get();
    Pip_QuestController* quests = run ? run->pip_questController.Get() : nullptr;
    return quests ? quests->ActiveQuest() : nullptr;
}
// The name the player knows the level by, or its short name when it has none.
std::string RunningLevelName() {
    GameManager* run = GameManager::gameManager.Get();
    const LevelData* level = run ? run->activeLevelData : nullptr;
    return level ? level->LevelName.Resolve().value_or(level->Name) : std::string();
}
std::string QuestDescription(const PipQuest* quest) { return quest ? quest->Description : std::string(); }

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void UI_QuestInformation::Describe(Type<UI_QuestInformation>& type) {
    type.FIELD(ui_Text_Frame).FIELD(ui_questInformationsbar).FIELD(TextField).FIELD(spacer).FIELD(group);
    type.FIELD(SubTextField).FIELD(BG_Image);
    type.FIELD(Msg_QuestStarted).FIELD(Msg_QuestComplete).FIELD(Msg_QuestCancelled).FIELD(Msg_QuestReward);
    type.FIELD(Msg_QuestNotYetAvailable).FIELD(Msg_SubText_QuestNotYetAvailable).FIELD(Msg_QuestInProgress);
    type.FIELD(Msg_SubText_QuestInProgress).FIELD(Msg_SubText_StartInformation).FIELD(Msg_StartInformation);
    type.FIELD(Msg_TutorialStarted);
    type.FIELD(questStatus).FIELD(TimetoKeepOpen).FIELD(timer).FIELD(_alwaysOpen);
    type.ACTION(SetState).ACTION(SetQuestState).ACTION(CustomHeader).ACTION(ClosePanel).ACTION(LoadContent);
    type.ACTION(OpenPanel).ACTION(updateCounter);
}

// The banner starts out hidden, and ClosePanel also stops the routine that its own reset of the
// state starts.
void UI_QuestInformation::OnCreate() { ClosePanel(); }

void UI_QuestInformation::ShowMain(bool on) {
    if (TextField) TextField->Object().SetActive(on);
    Show(spacer, on);
}

void UI_QuestInformation::ShowSub(bool on) {
    if (SubTextField) SubTextField->Object().SetActive(on);
}

void UI_QuestInformation::SetState(QuestStatusBarStates _state) {
    ShowMain(true);
    // With no quest running the earlier _localQuest is kept, whereas SetQuestState replaces it
    // with null.
    if (PipQuest* quest = RunningQuest()) _localQuest = quest;
    LoadContent(_state);
}

void UI_QuestInformation::SetQuestState(const std::string& /*questcat*/, QuestStatusBarStates _state) {
    _localQuest = RunningQuest();
    LoadContent(_state);
}

void UI_QuestInformation::LoadContent(QuestStatusBarStates _state) {
    // Hidden first because just the cases that call sub() turn the second line on again; otherwise
    // the last state's subtext would stay under the new message.
    ShowSub(false);
    ShowMain(true);
    auto main = [this](const std::string& text) {
        if (TextField) TextField->SetText(text);
    };
    auto sub = [this](const std::string& text) {
        if (!SubTextField) return;
        SubTextField->SetText(text);
        ShowSub(true);
    };
    switch (_state) {
        case QuestStatusBarStates::QuestStarted:
            main(RunningLevelName());
            sub(QuestDescription(_localQuest));
            break;
        case QuestStatusBarStates::QuestCompleted:
            main(Msg_QuestComplete);
            break;
        case QuestStatusBarStates::QuestCancelled:
            main(Msg_QuestCancelled);
            break;
        case QuestStatusBarStates::QuestReward:
            main(Msg_QuestReward);
            ShowMain(false);
            break;
        case QuestStatusBarStates::QuestInformation:
            // Without a quest the first line stays on and keeps the text it had.
            if (_localQuest) ShowMain(false);
            break;
        case QuestStatusBarStates::QuestInProgress:
            main(Msg_QuestInProgress);
            sub(Msg_SubText_QuestInProgress);
            break;
        case QuestStatusBarStates::QuestNotAvailable:
            main(Msg_QuestNotYetAvailable);
            sub(Msg_SubText_QuestNotYetAvailable);
            break;
        case QuestStatusBarStates::StartInformation:
            main(Msg_StartInformation);
            sub(Msg_SubText_StartInformation);
            break;
        case QuestStatusBarStates::TutorialStart:
            main(Msg_TutorialStarted);
            break;
        default:
            break;
    }
    // Set before OpenPanel, since the routine started there goes by questStatus to tell a
    // completed quest from the rest.
    questStatus = _state;
    OpenPanel();
}

void UI_QuestInformation::CustomHeader(const std::string& _header, bool _spacer, const std::string& _subtext,
                                       bool limitOpenTime, bool showBackground) {
    StopRoutine(_keepOpen);
    Show(BG_Image, showBackground);
    // KeepOpen reads this flag, so it is set before OpenPanel. ClosePanel clears it, which makes
    // the next banner a timed one again.
    _alwaysOpen = !limitOpenTime;
    if (TextField) {
        TextField->Object().SetActive(true);
        TextField->SetText(_header);
    }
    Show(spacer, _spacer);
    if (SubTextField && !_subtext.empty()) {
        SubTextField->SetText(_subtext);
        ShowSub(true);
    } else {
        ShowSub(false);
    }
    OpenPanel();
}

void UI_QuestInformation::OpenPanel() {
    // Ends the previous banner's count, so that two routines do not add to the same timer or fade
    // the same group.
    StopRoutine(_keepOpen);
    timer = 0;
    Show(ui_Text_Frame, true);
    _keepOpen = StartRoutine(KeepOpen());
    if (group) {
        Tweens::Kill(group, true);
        Tween(group).Fade(1, 0.5f);
    }
}

ResumableRoutine UI_QuestInformation::KeepOpen() {
    // With TimetoKeepOpen at 2, an ordinary banner leaves the loop once timer reaches 2, while a
    // completed quest loads the reward state at about 1.9 and ends this routine. An always-open
    // banner skips the loop with timer still at 0.
    while (!_alwaysOpen && (timer < TimetoKeepOpen || questStatus == QuestStatusBarStates::QuestCompleted)) {
        timer += Time::deltaTime;
        if (timer >= TimetoKeepOpen - 0.1f && questStatus == QuestStatusBarStates::QuestCompleted) {
            // Reopens the banner with a fresh timer and a routine of its own, which replaces this one.
            LoadContent(QuestStatusBarStates::QuestReward);
            co_return;
        }
        co_await NextFrame();
    }
    if (group) {
        Tweens::Kill(group, true);
        Tween(group).Fade(0, 0.5f);
    }
    // As long as the fade, so the frame is not switched off in the middle of it.
    co_await Seconds(0.5f);
    // An always-open banner arrives here with timer at 0, below the limit, and is left for an
    // explicit ClosePanel.
    if (timer >= TimetoKeepOpen) ClosePanel();
}

void UI_QuestInformation::ClosePanel() {
    ShowSub(false);
    if (group) {
        Tweens::Kill(group);
        group->alpha = 0;
    }
    // Going back to QuestInformation runs through OpenPanel, which shows the frame and starts a
    // new routine. The lines below must therefore come after it, to stop that routine and hide the
    // frame again. After TutorialStart the state and its text stay as they are.
    if (questStatus != QuestStatusBarStates::TutorialStart) SetState(QuestStatusBarStates::QuestInformation);
    StopRoutine(_keepOpen);
    Show(ui_Text_Frame, false);
    _alwaysOpen = false;
    Show(BG_Image, false);
}
