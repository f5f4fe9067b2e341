#pragma once
// The main scene's confirm dialog: an optional icon, a topic, a message, a confirm and a cancel
// button over a background dimmed to 0.6. It asks before the game is reset and before something is
// bought. The confirm action does not close the dialog: callers close it in their own action; cancel
// always closes it, after the caller's cancel action.
#include <optional>
#include <string>

#include "core/services/Singleton.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "ui/core/EventButton.h"

class Button;
class CanvasImage;
class CanvasText;
class Sprite;
class UIAnimation;

class UI_Confirm : public Singleton<UI_Confirm> {
public:
    static void Describe(Type<UI_Confirm>& type);

    /// Without a confirm record only the cancel button pops in; the confirm button keeps its scale and
    /// has no action.
    void Confirm(const std::string& message, const std::optional<EventButton>& _confirmBtn,
                 const std::optional<EventButton>& _cancelBtn, const std::string& _topic,
                 Sprite* _img = nullptr);
    void ClosePanel();
    /// The end of the closing fade: the background goes, unless the dialog was opened again meanwhile.
    void Disable();

    /// The canvas's animator when left empty.
    Ref<UIAnimation> ui_Animation;
    Ref<SceneObject> MainPanel;
    Ref<CanvasImage> BG;
    Ref<CanvasImage> _Icon;
    Ref<CanvasText> TopicText;
    Ref<CanvasText> MessageText;
    Ref<Button> ConfirmBtn;
    Ref<CanvasText> ConfirmText;
    Ref<Button> CancelBtn;
    Ref<CanvasText> CancelText;
    bool isOpen = false;

private:
    void OnCreate() override;
    UIAnimation& Animator();
    // Identities of the click handlers this dialog adds.
    char _confirmKey = 0, _cancelKey = 0;
};
