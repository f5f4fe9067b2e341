/*
 * Holds a number between two limits and shows it by moving the anchors of a fill and a handle.
 * Pointer presses and drags become a share of the bar, then a value passed to SetValue, which
 * cleans it, stores it, redraws and raises the events in that order. Listeners therefore find the
 * new value already in place.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"

float Slider::Clean(float v) const {
    // The limits may be given in either order, while clamp needs the lower one first. NaN would
    // pass through clamp unchanged, so it becomes the lower limit before that.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    // Cleaned before the comparison, so dragging on past the end of the bar raises no further
    // events.
    v = Clean(v);
    if (v == value) return;
    value = v;
    Show();
    valueChanged.Raise(value);
    onValueChanged.Raise();
}

void Slider::SetValueQuietly(float v) {
    value = Clean(v);
    Show();
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Reversed ones work: from 10 to 0, a value of 2.5 gives
    // 0.75.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Show() {
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    float t = NormalizedValue();
    if (LayoutRect* fill = fillRect.Get()) {
        // At t = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed, where the handle sits at 0.7.
        fill->anchorMin[axis] = reversed ? 1 - t : 0;
        fill->anchorMax[axis] = reversed ? 1 : t;
    }
    if (LayoutRect* handle = handleRect.Get()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - t : t;
    }
}

void Slider::FollowPointer(const PointerEvent& e) {
    // The bar is the area the fill or handle moves in.
    LayoutRect* area = nullptr;
    // The parent is measured because the parts themselves move with the value; the fill's parent
    // goes before the handle's.
    for (LayoutRect* part : {fillRect.Get(), handleRect.Get()})
        if (!area && part && part->Object().Parent())
            area = part->Object().Parent()->GetComponent<LayoutRect>();
    if (!area) area = GetComponent<LayoutRect>();
    if (!area) return;
    Vec2 share = area->ShareAt(e.canvasPosition);
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float t = std::clamp(vertical ? share.y : share.x, 0.0f, 1.0f);
    if (reversed) t = 1 - t;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEvent& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Slider::OnBeginDrag(PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

// Picks up a value, limits or direction written directly to the fields, without SetValue.
void Slider::OnFrame() { Show(); }
