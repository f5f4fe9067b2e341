/*
 * Slides panels in and out, scales buttons and passes blur requests to the main camera. The
 * sliding calls end up in OpenPanel or ClosePanel, which stop the panel's running moves, turn the
 * direction into an axis and a signed offset, and hand these to MoveAxis. A closing slide ends in
 * DisablePanel, so switching the object off and clearing the blur wait for the move. No record is
 * kept per panel: its current place and active state decide what a call does.
 */
#include "ui/core/UIAnimation.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr float DefaultDistance = 2000;  // canvas units, beyond any window
constexpr float ButtonTime = 0.5f;       // seconds

const Vec2 Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};

/// Tweens one axis of the panel's place.
TweenHandle MoveAxis(SceneObject& panel, int axis, float to, float seconds, Ease ease) {
    SceneObject* p = &panel;
    LayoutRect* rect = panel.GetComponent<LayoutRect>();
    // The tween is filed under the LayoutRect when there is one, else under the object. StopMoves
    // must kill under the same two targets, or a slide would run on.
    Referable& target = rect ? static_cast<Referable&>(*rect) : static_cast<Referable&>(panel);
    return Tween<float>(
               TweenTargetOf(target), [p, axis] { return UIAnimation::LocalPlace(*p)[axis]; },
               [p, axis](const float& v) {
                   // Reads the place afresh at each step and replaces one coordinate, so the other
                   // axis is left alone.
                   Vec2 place = UIAnimation::LocalPlace(*p);
                   place[axis] = v;
                   UIAnimation::SetLocalPlace(*p, place);
               })
        .To(to, seconds)
        .Ease(ease);
}
}  // namespace

void UIAnimation::Describe(Type<UIAnimation>& type) {
    type.FIELD(OpenTime).FIELD(openPanelCurve).FIELD(openEasing).FIELD(Closetime).FIELD(closeEasing);
    type.FIELD(closePanelCurve);
    type.ACTION(Blur);
}

void UIAnimation::OnCreate() { Tweens::SetIgnoreTimeScaleByDefault(true); }

Vec2 UIAnimation::LocalPlace(const SceneObject& panel) {
    if (const LayoutRect* rect = panel.GetComponent<LayoutRect>()) return rect->position;
    return Vec2(panel.LocalPosition());
}

// An object without a LayoutRect keeps its z, so a slide does not change its depth.
void UIAnimation::SetLocalPlace(SceneObject& panel, Vec2 place) {
    if (LayoutRect* rect = panel.GetComponent<LayoutRect>())
        rect->position = place;
    else
        panel.SetLocalPosition(Vec3(place, panel.LocalPosition().z));
}

void UIAnimation::StopMoves(SceneObject& panel) {
    Tweens::Kill(panel);
    if (LayoutRect* rect = panel.GetComponent<LayoutRect>()) Tweens::Kill(*rect);
}

// False for the blur is still a request: once past OpenPanel's early return it sends
// "DisableBlur".
void UIAnimation::OpenUIPanel(SceneObject* panel, float _amount) { OpenPanel(panel, Up, _amount, false); }
void UIAnimation::OpenUIPanel(SceneObject* panel, bool blurOn) {
    OpenPanel(panel, Up, DefaultDistance, blurOn);
}
void UIAnimation::OpenUIPanel(SceneObject* panel, bool blurOn, Vec2 direction) {
    OpenPanel(panel, direction, DefaultDistance, blurOn);
}

void UIAnimation::OpenPanel(SceneObject* panel, Vec2 direction, float amount, bool blurOn) {
    if (!panel) return;
    StopMoves(*panel);
    // A panel caught halfway, say at y -800, does not count as in place and starts over from its
    // far side.
    if (LocalPlace(*panel).y == 0 && panel->ActiveInHierarchy()) return;
    panel->SetActive(true);
    int axis = -1;
    Vec2 from{0};
    if (direction == Up) {
        // Up with 2000 starts at (0, -2000) and eases y to 0. Setting both coordinates also clears
        // a leftover x.
        axis = 1, from = {0, -amount};
    } else if (direction == Down) {
        axis = 1, from = {0, amount};
    } else if (direction == Right) {
        axis = 0, from = {amount, 0};
    } else if (direction == Left) {
        axis = 0, from = {-amount, 0};
    }
    // Any direction but the four leaves the panel where it stands, though active by now, and the
    // blur request still goes out.
    if (axis >= 0) {
        SetLocalPlace(*panel, from);
        MoveAxis(*panel, axis, 0, OpenTime, openEasing);
    }
    Blur(blurOn);
}

void UIAnimation::QuickOpen(SceneObject* panel, bool flag) {
    if (!panel) return;
    SetLocalPlace(*panel, Vec2(0));
    panel->SetActive(true);
    Blur(flag);
}

void UIAnimation::Blur(bool on) {
    if (Camera* camera = Camera::Main()) camera->Object().SendMessage(on ? "EnableBlur" : "DisableBlur");
}

void UIAnimation::CloseUIPanel(SceneObject* panel, float amount) {
    ClosePanel(panel, Down, false, false, amount);
}
void UIAnimation::CloseUIPanel(SceneObject* panel, Vec2 direction, float amount) {
    ClosePanel(panel, direction, false, false, amount);
}
void UIAnimation::CloseUIPanel(SceneObject* panel, Vec2 direction, bool BlurOff, float amount) {
    ClosePanel(panel, direction, BlurOff, false, amount);
}
void UIAnimation::CloseUIPanel(SceneObject* panel, Vec2 direction, bool BlurOff, bool DisablePanel_,
                               float amount) {
    ClosePanel(panel, direction, BlurOff, DisablePanel_, amount);
}

void UIAnimation::QuickClose(SceneObject* panel, bool BlurOff) { DisablePanel(panel, BlurOff, true); }

void UIAnimation::ClosePanel(SceneObject* panel, Vec2 direction, bool blurOff, bool disablePanel,
                             float amount) {
    if (!panel || !panel->ActiveInHierarchy()) return;
    // An earlier close loses its callback here, so its wish to switch off or unblur counts only if
    // this call repeats it.
    StopMoves(*panel);
    int axis = -1;
    float to = 0;
    if (direction == Down) {
        // The target is absolute: Down with 2000 ends at y -2000 from wherever the panel is now,
        // so closing twice does not double the distance.
        axis = 1, to = -amount;
    } else if (direction == Up) {
        axis = 1, to = amount;
    } else if (direction == Right) {
        axis = 0, to = amount;
    } else if (direction == Left) {
        axis = 0, to = -amount;
    }
    if (axis < 0) return;
    // Held as a Ref because the callback runs only after Closetime; DisablePanel accepts null and
    // then handles just the blur.
    Ref<SceneObject> target = panel;
    MoveAxis(*panel, axis, to, Closetime, closeEasing)
        .Owner(TweenTargetOf(*this))
        .OnComplete(
            [this, target, blurOff, disablePanel] { DisablePanel(target.Get(), blurOff, disablePanel); });
}

void UIAnimation::DisablePanel(SceneObject* panel, bool blurOff, bool disablePanel) {
    if (panel && disablePanel) panel->SetActive(false);
    if (blurOff) Blur(false);
}

void UIAnimation::OpenButton(SceneObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    Tweens::Kill(*panel, true);
    // OutBack overshoots: from scale 0 the button grows to about 1.1 before it settles at 1.
    Tween(*panel).Scale(1, ButtonTime).Ease(Ease::OutBack);
}

void UIAnimation::CloseButton(SceneObject* panel) {
    if (!panel) return;
    Tweens::Kill(*panel, true);
    Tween(*panel).Scale(0, ButtonTime).Ease(Ease::OutBack);
}

void UIAnimation::SetCloseState(SceneObject* panel) {
    // Scale 0 without a tween, so that the next OpenButton pops the object up from nothing.
    if (panel) panel->SetLocalScale(Vec3(0));
}
