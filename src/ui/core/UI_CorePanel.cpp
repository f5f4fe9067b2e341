/*
 * Opens and closes a screen panel through its LayoutRect position and its CanvasGroup alpha. Open
 * and Hide stop running motion, set isActive, then either jump to the end state or start a slide
 * or fade whose callback finishes the job; Hide ends in Close when asked to. Since isActive
 * changes at the call and not at the end of the animation, a panel still sliding out already
 * counts as closed. OnCreate can run inside Open, which _opening tells it.
 */
#include "ui/core/UI_CorePanel.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/RenderSystem.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UiSound.h"

namespace {
constexpr float SlideTime = 0.5f;  // seconds, in and out
constexpr float FadeTime = 0.25f;  // seconds, in and out
constexpr float BackgroundAlpha = 0.25f;
}  // namespace

void UI_CorePanel::Describe(Type<UI_CorePanel>& type) {
    type.FIELD(_startPos).FIELD(_canvasGroup).FIELD(_recTransform).FIELD(startActive).FIELD(isActive);
    type.FIELD(HideNotClose)
        .FIELD(letGoOfArtOnClose)
        .FIELD(eventOnOpen)
        .FIELD(onOpenSFX)
        .FIELD(eventOnOpenComplete);
    type.FIELD(eventOnClose).FIELD(onCloseSFX).FIELD(_transition).FIELD(bgFade).FIELD(ActivateDelay);
    type.FIELD(DisableDelay).FIELD(_interactable).FIELD(_blockRaycast);
    type.ACTION(Open).ACTION(Hide).ACTION(Close).ACTION(PlayOpenSound);
}

void UI_CorePanel::TakeReferences() {
    _recTransform = GetComponent<LayoutRect>();
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) group = Object().AddComponent<CanvasGroup>();
    _canvasGroup = group;
}

void UI_CorePanel::OnCreate() {
    TakeReferences();
    // Five widths to the left. The canvas width counts too: on a small window five pixel widths
    // would leave the panel on the screen, since the canvas is never under 1440 units wide.
    float width = static_cast<float>(Screen::width);
    if (Canvas* canvas = Object().GetComponentInParent<Canvas>()) width = std::max(width, canvas->Size().x);
    // In an 800 pixel window with a 1440 unit canvas this gives -7200, where pixels alone would
    // give -4000.
    _startPos = Vec3(-5 * width, 0, 0);
    SetLocal(Vec3(0));
    FillParent();
    _interactable = _canvasGroup->interactable;
    // Kept because Hide switches touches off on the group; Open puts this value back, so a panel
    // authored to let touches through still does.
    _blockRaycast = _canvasGroup->blocksTouches;

    // A panel authored inactive is created by the activation inside its first Open, which goes on.
    if (_opening) return;
    if (startActive) {
        Open(true);
        return;
    }
    Tweens::Kill(*_canvasGroup);
    isActive = false;
    SetAlpha(0);
    if (HideNotClose)
        Hide(true, false);
    else
        Object().SetActive(false);
}

void UI_CorePanel::StopMotion() {
    // The slide moves the rectangle and the fade the group: both must stop, or a slide still running
    // from an earlier hide would close a panel opened again meanwhile.
    if (CanvasGroup* group = _canvasGroup.Get()) Tweens::Kill(*group);
    if (LayoutRect* rect = _recTransform.Get()) Tweens::Kill(*rect);
}

void UI_CorePanel::SetLocal(Vec3 position) {
    // The rectangle takes x and y only; without one the object itself is moved.
    if (LayoutRect* rect = _recTransform.Get())
        rect->position = Vec2(position);
    else
        Object().SetLocalPosition(position);
}

void UI_CorePanel::FillParent() {
    if (LayoutRect* rect = _recTransform.Get()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
    }
}

void UI_CorePanel::SetAlpha(float alpha) {
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = alpha;
}

void UI_CorePanel::SetBackgroundAlpha(float alpha) {
    if (CanvasImage* bg = bgFade.Get()) bg->color.a = alpha;
}

void UI_CorePanel::FadeBackground(float delay) {
    CanvasImage* bg = bgFade.Get();
    if (!bg) return;
    // Finishes an earlier fade instead of leaving two tweens to work on the same alpha.
    Tweens::Kill(*bg, true);
    Tween(*bg).Fade(BackgroundAlpha, FadeTime).Delay(delay);
}

void UI_CorePanel::Open(bool instant) {
    // Open may come before OnCreate, when the references are not yet set. Hide and Close look for
    // the same reason.
    if (!_canvasGroup || !_recTransform) TakeReferences();
    if (CanvasImage* bg = bgFade.Get()) {
        // Finishing the old fade moves the alpha to its end value, so the reset to 0 has to
        // follow.
        Tweens::Kill(*bg, true);
        SetBackgroundAlpha(0);
    }
    SetLocal(_startPos);
    // Activation can run OnCreate right here. Without the flag it would close the panel again or,
    // with startActive, open it a second time.
    _opening = true;
    Object().SetActive(true);
    _opening = false;
    StopMotion();
    isActive = true;
    _canvasGroup->blocksTouches = _blockRaycast;

    if (instant) {
        SetBackgroundAlpha(BackgroundAlpha);
        SetLocal(Vec3(0));
        FillParent();
        SetAlpha(1);
        // An instant open raises the completion event before eventOnOpen; an animated one raises
        // it later, when the tween ends. No open sound is played here.
        eventOnOpenComplete.Raise();
    } else if (_transition == UITransition::slide && _recTransform) {
        // A closed panel has alpha 0 and would slide in unseen.
        SetAlpha(1);
        FillParent();
        Tween(*_recTransform)
            .Field(&LayoutRect::position)
            .To(Vec2(0), SlideTime)
            .Ease(Ease::InOutBack)
            .Delay(ActivateDelay)
            .OnStart([this] {
                // The background waits for the slide: with no ActivateDelay the panel moves until
                // 0.5 s and the background fades from 0.5 to 0.75 s.
                FadeBackground(SlideTime);
                PlayOpenSound();
            })
            .OnComplete([this] { eventOnOpenComplete.Raise(); });
    } else {
        SetLocal(Vec3(0));
        FillParent();
        // Starts from the present alpha, so a panel reopened at 0.4 during its fade-out brightens
        // from there.
        Tween(*_canvasGroup)
            .Fade(1, FadeTime)
            .Delay(ActivateDelay)
            .OnStart([this] {
                FadeBackground(0);
                PlayOpenSound();
            })
            .OnComplete([this] { eventOnOpenComplete.Raise(); });
    }
    eventOnOpen.Raise();
}

void UI_CorePanel::Hide(bool closeOnHide, bool instant) {
    if (!_canvasGroup || !_recTransform) TakeReferences();
    // Comes before the test, so a panel already closed also stops taking touches.
    _canvasGroup->blocksTouches = false;
    if (!isActive) return;

    if (!Object().ActiveSelf()) Object().SetActive(true);
    StopMotion();
    isActive = false;

    auto finish = [this, closeOnHide] {
        if (closeOnHide)
            Close();
        else
            SetLocal(_startPos);
    };
    if (instant) {
        SetAlpha(0);
        finish();
    } else if (_transition == UITransition::slide && _recTransform) {
        Tween(*_recTransform)
            .Field(&LayoutRect::position)
            .To(Vec2(_startPos), SlideTime)
            .Ease(Ease::InOutBack)
            .Delay(DisableDelay)
            .OnComplete([this, finish] {
                finish();
                // Alpha stays up during the slide so that the panel is seen leaving.
                SetAlpha(0);
            });
    } else {
        Tween(*_canvasGroup).Fade(0, FadeTime).Delay(DisableDelay).OnComplete(finish);
    }
    // After an instant hide the panel is already gone when the handlers run; otherwise they run
    // while it is still on its way out.
    PlayUiSound(onCloseSFX);
    eventOnClose.Raise();
}

void UI_CorePanel::Close() {
    if (!_canvasGroup || !_recTransform) TakeReferences();
    StopMotion();
    // Must be false before the Hide below, which then returns early. Left true, Hide would animate
    // and call Close again at its end, over and over.
    isActive = false;
    SetAlpha(0);
    if (letGoOfArtOnClose) RenderSystem::LetGoOfArtUnder(Object());
    if (HideNotClose) {
        Hide(true, false);
        return;
    }
    SetLocal(_startPos);
    Object().SetActive(false);
}

void UI_CorePanel::PlayOpenSound() { PlayUiSound(onOpenSFX); }
