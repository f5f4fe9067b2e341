#pragma once
// The yes/no panel of the town scenes, the older level map and the in-level restart question: a
// question and up to two buttons on a panel that slides down into place from above, with the camera
// blur asked for. Every button closes the panel after its own action.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "ui/core/EventButtonDetails.h"

class Button;
class CanvasText;
class UIAnimation;

class ModalConfirmPanel : public SceneComponent {
public:
    static void Describe(Type<ModalConfirmPanel>& type);

    /// The scene's panel, found once; logs an error and gives null when the scene has none active.
    static ModalConfirmPanel* Instance();

    void NewChoice(const EventButtonDetails& yesBtn, const EventButtonDetails& noBtn,
                   const std::string& question);
    /// No question shown.
    void NewChoice(const EventButtonDetails& yesBtn, const EventButtonDetails& noBtn);
    /// One button, no question.
    void NewChoice(const EventButtonDetails& yesBtn);
    /// One button and the question.
    void NewChoice(const EventButtonDetails& yesBtn, const std::string& question);
    /// The decline button only closes the panel, keeping its title; `no` itself is not looked at.
    void NewChoice(const EventButtonDetails& yesBtn, bool no, const std::string& question);

    void SetYesButton(const EventButtonDetails& details);
    void SetNoButton(const EventButtonDetails& details);
    void SetPanelActive();
    /// Slides the panel down out of sight and turns the blur off.
    void ClosePanel();
    /// Out of sight and off at once.
    void Close();

    Ref<Button> confirmButton;
    Ref<CanvasText> confirmButtonTitle;
    Ref<Button> declineButton;
    Ref<CanvasText> declineButtonTitle;
    Ref<CanvasText> questionObj;
    static inline Ref<SceneObject> confirmPanelObject;
    static inline Ref<ModalConfirmPanel> confirmPanel;
    Ref<SceneObject> PanelBG;
    /// The canvas's animator when left empty.
    Ref<UIAnimation> uiAnimation;

private:
    void OnCreate() override;
    UIAnimation& Animator();
    void SetButton(Button* button, CanvasText* title, const EventButtonDetails& details, const void* key);
    void ShowQuestion(const std::string* question);
    void HideDecline();
    char _yesKey = 0, _noKey = 0;  // identities of the click handlers added here
};
