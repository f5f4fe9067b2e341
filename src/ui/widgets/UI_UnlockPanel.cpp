/*
 * Shows and hides an unlock offer. The panel starts hidden and lets touches through; opening it
 * wires the buttons anew for that offer, writes the price, dims the background and slides the
 * panel in, and closing reverses the movement, the dimming and the touch blocking. The listeners
 * stay on the buttons until a later opening replaces them.
 */
#include "ui/widgets/UI_UnlockPanel.h"

#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UIAnimation.h"

namespace {
constexpr float SlideDistance = 2000;  // canvas units
constexpr float FadeTime = 0.25f;      // seconds
}  // namespace

void UI_UnlockPanel::Describe(Type<UI_UnlockPanel>& type) {
    // Only the panel itself is required; the code tests the other references for null or finds a
    // substitute.
    type.FIELD(MainPanel).Required().FIELD(Background).FIELD(uiAnimation).FIELD(Btn_WatchAd).FIELD(Btn_Pay);
    type.FIELD(Btn_Return).FIELD(Label_Cost).FIELD(canvasGroup).FIELD(_isOpen);
    type.ACTION(ClosePanel);
}

// Uses the assigned animation, else one found through the parents, else adds one to this object,
// and keeps the result for later calls.
UIAnimation& UI_UnlockPanel::Animator() {
    if (!uiAnimation) uiAnimation = Object().GetComponentInParent<UIAnimation>();
    if (!uiAnimation) uiAnimation = Object().AddComponent<UIAnimation>();
    return *uiAnimation;
}

void UI_UnlockPanel::OnStart() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup) canvasGroup->blocksTouches = false;
    Animator().DisablePanel(MainPanel.Get(), false, true);
}

void UI_UnlockPanel::OpenPanel(int _costs, const std::optional<EventButton>& _buyButton,
                               const std::optional<EventButton>& _watchButton,
                               const std::optional<EventButton>& _cancelButton) {
    if (canvasGroup) canvasGroup->blocksTouches = true;
    if (Button* back = Btn_Return.Get()) {
        // Cleared on each opening, or the actions of earlier offers would pile up and run
        // together.
        back->onClick.Clear();
        back->onClick.listeners.Add(
            &_returnKey, [this] { ClosePanel(); }, this);
        if (_cancelButton && _cancelButton->action)
            back->onClick.listeners.Add(&_cancelKey, _cancelButton->action, this);
    }
    if (Button* pay = Btn_Pay.Get()) {
        Currency* wallet = Currency::Find();
        // The balance is checked here, at opening; a change while the panel is open does not
        // update the button.
        if (_buyButton && wallet && wallet->CanPayHardcurrency(_costs)) {
            pay->onClick.Clear();
            if (_buyButton->action) pay->onClick.listeners.Add(&_payKey, _buyButton->action, this);
            pay->interactable = true;
        } else {
            pay->interactable = false;
        }
    }
    if (Label_Cost) Label_Cost->SetText(std::to_string(_costs));
    if (Button* watch = Btn_WatchAd.Get()) {
        if (_watchButton) {
            watch->onClick.Clear();
            if (_watchButton->action) watch->onClick.listeners.Add(&_watchKey, _watchButton->action, this);
            watch->interactable = true;
        } else {
            watch->interactable = false;
        }
    }
    _isOpen = true;
    if (Background) {
        // Ends a fade still running from a quick close, so that two tweens do not drive the same
        // image.
        Tweens::Kill(Background);
        Tween(Background).Fade(0.5f, FadeTime);
    }
    Animator().OpenUIPanel(MainPanel.Get(), SlideDistance);
}

void UI_UnlockPanel::ClosePanel() {
    if (canvasGroup) canvasGroup->blocksTouches = false;
    _isOpen = false;
    if (Background) {
        Tweens::Kill(Background);
        Tween(Background).Fade(0, FadeTime);
    }
    Animator().CloseUIPanel(MainPanel.Get(), SlideDistance);
}
