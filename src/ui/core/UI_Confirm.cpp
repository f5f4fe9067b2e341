/*
 * Runs one reusable dialog: Confirm fills in the texts, replaces the click handlers of both
 * buttons, then slides the panel up and dims the background. ClosePanel plays this backwards, and
 * its background fade ends in Disable. The isOpen flag links the two, deciding whether a close
 * makes a sound and whether Disable may still switch the background off.
 */
#include "ui/core/UI_Confirm.h"

#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UiSound.h"

namespace {
constexpr float Distance = 2000;  // canvas units the body slides
constexpr float DimAlpha = 0.6f;
constexpr float DimTime = 0.75f;    // seconds
constexpr float UndimTime = 0.25f;  // seconds

// A missing title leaves the label's present text, while a title that is an empty string clears
// it.
void SetTitle(CanvasText* label, const std::optional<std::string>& title) {
    if (label && title) label->SetText(*title);
}
}  // namespace

void UI_Confirm::Describe(Type<UI_Confirm>& type) {
    type.Base<Singleton<UI_Confirm>>();
    type.FIELD(ui_Animation).FIELD(MainPanel).Required().FIELD(BG).FIELD(_Icon).FIELD(TopicText);
    type.FIELD(MessageText).FIELD(ConfirmBtn).Required().FIELD(ConfirmText).FIELD(CancelBtn).Required();
    type.FIELD(CancelText).FIELD(isOpen);
    type.ACTION(ClosePanel).ACTION(Disable);
}

void UI_Confirm::OnCreate() { Animator(); }

UIAnimation& UI_Confirm::Animator() {
    // The UI manager may close the dialog before the dialog itself has been created.
    if (!ui_Animation) ui_Animation = Object().GetComponentInParent<UIAnimation>();
    // A dialog standing alone brings its own.
    if (!ui_Animation) ui_Animation = Object().AddComponent<UIAnimation>();
    return *ui_Animation;
}

void UI_Confirm::Confirm(const std::string& message, const std::optional<EventButton>& _confirmBtn,
                         const std::optional<EventButton>& _cancelBtn, const std::string& _topic,
                         Sprite* _img) {
    if (CanvasImage* icon = _Icon.Get()) {
        icon->sprite = _img;
        icon->Object().SetActive(_img != nullptr);
    }
    isOpen = true;
    if (CanvasImage* bg = BG.Get()) {
        bg->Object().SetActive(true);
        // Drops a closing fade together with its Disable callback; the dimming then runs from 0 to
        // 0.6.
        Tweens::Kill(*bg);
        bg->color.a = 0;
    }
    if (CanvasText* topic = TopicText.Get()) {
        topic->SetText(_topic);
        // An empty topic takes no room, so that the message stands in the middle.
        topic->Object().SetActive(!_topic.empty());
    }
    if (CanvasText* text = MessageText.Get()) text->SetText(message);

    Event<>& confirmClick = ConfirmBtn->onClick.listeners;
    Event<>& cancelClick = CancelBtn->onClick.listeners;
    // The buttons serve one question after another. Without clearing, the actions of an earlier
    // question would run again.
    confirmClick.Clear();
    cancelClick.Clear();

    if (_confirmBtn) {
        SetTitle(ConfirmText.Get(), _confirmBtn->buttonTitle);
        if (_confirmBtn->action) confirmClick.Add(&_confirmKey, _confirmBtn->action, this);
        Animator().OpenButton(&ConfirmBtn->Object());
    }
    if (_cancelBtn) {
        SetTitle(CancelText.Get(), _cancelBtn->buttonTitle);
        if (_cancelBtn->action) cancelClick.Add(&_cancelKey, _cancelBtn->action, this);
    }
    // Added even without a cancel record, so the dialog can be dismissed. A cancel action that
    // itself calls ClosePanel does no harm: the second close finds isOpen false and stays silent.
    cancelClick.Add(this, &UI_Confirm::ClosePanel);
    Animator().OpenButton(&CancelBtn->Object());

    // When the panel already stands at y 0, a new question swaps texts and handlers in place and
    // nothing slides.
    Animator().OpenUIPanel(MainPanel.Get(), Distance);
    if (CanvasImage* bg = BG.Get()) Tween(*bg).Fade(DimAlpha, DimTime);
    PlayUiSound(SFXenums::UI_SmallPanelIn);
}

void UI_Confirm::ClosePanel() {
    // Only a panel that is out slides back with a sound; a second close is silent.
    if (isOpen) PlayUiSound(SFXenums::UI_SmallPanelOut);
    isOpen = false;
    CanvasImage* bg = BG.Get();
    if (bg) Tweens::Kill(*bg);
    if (Button* b = ConfirmBtn.Get()) Animator().CloseButton(&b->Object());
    if (Button* b = CancelBtn.Get()) Animator().CloseButton(&b->Object());
    // The panel object stays active, 2000 below its place; its y is then not 0, so the next
    // Confirm slides it in again.
    Animator().CloseUIPanel(MainPanel.Get(), Distance);
    // The background may go only after the fade, or the dimming would vanish at once instead of
    // over 0.25 s.
    if (bg) Tween(*bg).Fade(0, UndimTime).Owner(TweenTargetOf(*this)).OnComplete([this] { Disable(); });
}

void UI_Confirm::Disable() {
    if (isOpen) return;
    if (CanvasImage* bg = BG.Get()) bg->Object().SetActive(false);
}
