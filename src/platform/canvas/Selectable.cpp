/*
 * Keeps the pressed state of a control and shows it as tint and scale, with a button and a toggle
 * built on top. Pointer handlers set _pressed and Feedback starts a short punch; OnAfterFrame
 * turns both into values on the layout rectangles. Clicks check IsInteractable again, because that
 * may have changed since the press.
 */
#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Time.h"

namespace {
constexpr float kPunchSeconds = 0.25f;
constexpr float kPunchSize = 0.1f;     // the overshoot past full size
constexpr float kTintSeconds = 0.08f;  // time for a tint change to settle
}  // namespace

void Selectable::Select() { selected = this; }

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActive()) return false;
    LayoutRect* own = GetComponent<LayoutRect>();
    return !own || own->GroupsInteractable();
}

LayoutRect* Selectable::GraphicRect() const {
    SceneObject* target = graphic ? graphic.Get() : &Object();
    return target->GetComponent<LayoutRect>();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    Select();
}

void Selectable::OnPointerUp(PointerEvent&) { _pressed = false; }

void Selectable::Feedback() {
    // Zero or more is the time since the punch began; -1 means that none is running.
    _punchTime = 0;
    if (soundPlayer && !pressSound.empty()) soundPlayer(pressSound);
}

void Selectable::OnEnabled() {
    // Set at once, without a fade, so the control does not start from the tint it had when it was
    // last shown.
    _tint = IsInteractable() ? normalTint : disabledTint;
    _scale = 1;
    if (LayoutRect* g = GraphicRect()) g->_tint = _tint;
}

void Selectable::OnDisabled() {
    _pressed = false;
    _punchTime = -1;
    _scale = 1;
    if (LayoutRect* own = GetComponent<LayoutRect>()) own->_feedbackScale = 1;
    if (LayoutRect* g = GraphicRect()) g->_tint = Colors::White;
    // Another control may have been selected since, and its selection must stay.
    if (selected.Get() == this) selected.Reset();
}

void Selectable::OnAfterFrame() {
    float dt = Time::unscaledDeltaTime;
    if (_punchTime >= 0) {
        // Springs past full size and settles back.
        _punchTime += dt;
        float p = std::min(1.0f, _punchTime / kPunchSeconds);
        // The scale is 1 at both ends; halfway through it is 1 + 0.1 * 1 * 0.5 = 1.05.
        _scale = 1 + kPunchSize * std::sin(p * glm::pi<float>()) * (1 - p);
        if (p >= 1) _punchTime = -1;
        // A new press ends the punch, so that from the next frame the scale heads for pressScale.
        if (_pressed) _punchTime = -1;
    } else {
        float target = _pressed ? pressScale : 1.0f;
        _scale += (target - _scale) * std::min(1.0f, dt * 30);
    }
    Color target = !IsInteractable() ? disabledTint : _pressed ? pressedTint : normalTint;
    // The cap of 1 makes a long frame land on the target instead of shooting past it.
    _tint += (target - _tint) * std::min(1.0f, dt / kTintSeconds);
    if (LayoutRect* own = GetComponent<LayoutRect>()) own->_feedbackScale = _scale;
    if (LayoutRect* g = GraphicRect()) g->_tint = _tint;
}

void Button::OnPointerClick(PointerEvent&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    Feedback();
    onClick.Raise();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    Feedback();
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on) {
    // Setting the same value raises nothing, so listeners that set the toggle back to its current
    // state cause no loop.
    if (on == isOn) return;
    isOn = on;
    ShowCheckmark();
    valueChanged.Raise(isOn);
    onValueChanged.Raise();
}

void Toggle::SetIsOnQuietly(bool on) {
    isOn = on;
    ShowCheckmark();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowCheckmark();
}

void Toggle::OnFrame() {
    // Content and tweens may set isOn directly.
    if (checkmark && checkmark->ActiveSelf() != isOn) ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetActive(isOn);
}
