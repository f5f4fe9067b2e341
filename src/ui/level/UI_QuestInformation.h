#pragma once
// The banner at the top of the level screen: the level's name and the quest when it starts, the
// completion message turning into the reward message at the end, the time trial's "3!", "2!", "1!",
// and other notices. A banner closes by itself after TimetoKeepOpen seconds; the completed message
// stays past that, turning into the reward message 0.1 s before, which then runs its own time.
// The timer adds game time, so a paused run holds the banner; the fades run in real time.
#include <string>

#include "platform/SceneComponent.h"
#include "ui/level/QuestStatusBarStates.h"

class CanvasGroup;
class CanvasText;
class PipQuest;
class UI_QuestInformationBar;

class UI_QuestInformation : public SceneComponent {
public:
    static void Describe(Type<UI_QuestInformation>& type);

    /// Shows `state` for the running quest.
    void SetState(QuestStatusBarStates _state);
    /// The same from a scene event; the first argument is the quest catalogue's name and not used.
    void SetQuestState(const std::string& questcat, QuestStatusBarStates _state);
    /// A banner of free text. With `limitOpenTime` off it stays until ClosePanel.
    void CustomHeader(const std::string& _header, bool _spacer, const std::string& _subtext,
                      bool limitOpenTime, bool showBackground);
    void ClosePanel();
    void LoadContent(QuestStatusBarStates _state);
    void OpenPanel();
    void updateCounter() {}

    Ref<SceneObject> ui_Text_Frame;  // shown while the banner is open
    Ref<UI_QuestInformationBar> ui_questInformationsbar;
    Ref<CanvasText> TextField;
    Ref<SceneObject> spacer;
    Ref<CanvasGroup> group;
    Ref<CanvasText> SubTextField;
    Ref<SceneObject> BG_Image;  // optional

    std::string Msg_QuestStarted;
    std::string Msg_QuestComplete;
    std::string Msg_QuestCancelled;
    std::string Msg_QuestReward;
    std::string Msg_QuestNotYetAvailable;
    std::string Msg_SubText_QuestNotYetAvailable;
    std::string Msg_QuestInProgress;
    std::string Msg_SubText_QuestInProgress;
    std::string Msg_SubText_StartInformation;
    std::string Msg_StartInformation;
    std::string Msg_TutorialStarted;

    QuestStatusBarStates questStatus = QuestStatusBarStates::QuestStarted;
    float TimetoKeepOpen = 2;  // seconds
    float timer = 0;           // seconds the current banner has been open
    bool _alwaysOpen = false;
    PipQuest* _localQuest = nullptr;  // the quest whose description shows

private:
    void OnCreate() override;
    ResumableRoutine KeepOpen();
    void ShowMain(bool on);
    void ShowSub(bool on);

    RoutineHandle _keepOpen;
};
