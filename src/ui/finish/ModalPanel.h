#pragma once
// A general-purpose modal question: a text, an icon and up to seven buttons (yes, no, cancel and three
// building options). Each Choice form decides which buttons show and what each does; every button
// closes the panel after its action. The scene holds one, found through Instance().
//
//   ModalPanel::Instance()->Choice("Knock the shed down?", [this] { Remove(); }, [] {}, [] {});
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class CanvasText;
struct Sprite;

class ModalPanel : public SceneComponent {
public:
    using Action = std::function<void()>;

    static void Describe(Type<ModalPanel>& type);

    /// The scene's panel, found once; logs an error and gives null when no active one is open.
    static ModalPanel* Instance();
    void Panel_Close();

    /// Cancel only.
    void Choice(const std::string& question, Action cancelEvent);
    /// Cancel, and the no button as "remove".
    void Choice(const std::string& question, Action cancelEvent, Action removeEvent);
    void Choice(const std::string& question, Sprite* iconImage, Action cancelEvent);
    void Choice(const std::string& question, Action yesEvent, Action noEvent, Action cancelEvent);
    void Choice(const std::string& question, Sprite* iconImage, Action yesEvent, Action noEvent);
    void Choice(const std::string& question, Sprite* iconImage, Action yesEvent, Action noEvent,
                Action cancelEvent);
    /// The three building options and cancel.
    void Choice(const std::string& question, Action optionAEvent, Action optionCEvent,
                Action energySourceEvent, Action cancelEvent);

    Ref<CanvasText> question;
    Ref<CanvasImage> iconImage;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> cancelButton;
    Ref<Button> optionA;
    Ref<Button> optionC;
    Ref<Button> energySource;
    Ref<SceneObject> modalPanelObject;
    static inline Ref<ModalPanel> modalPanel;

    /// For the driver: how many times a Choice opened the panel.
    int choicesShown = 0;

private:
    void OnCreate() override;
    void Open(const std::string& text, Sprite* icon, bool setIcon);
    void Bind(Button* button, Action action);
    void Show(std::initializer_list<Button*> shown, std::initializer_list<Button*> hidden);
};
