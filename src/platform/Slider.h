#pragma once
// A value picked by dragging along a bar. The fill rectangle stretches from the start of the bar to
// the value and the handle sits at the value; both are placed by their anchors inside their parents,
// so they should be children of objects spanning the bar.
#include "platform/Button.h"
#include "platform/Enum.h"

ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

class Slider : public Selectable {
public:
    static void Describe(Type<Slider>& type) {
        type.Base<Selectable>()
            .FIELD(value)
            .FIELD(minValue)
            .FIELD(maxValue)
            .FIELD(wholeNumbers)
            .FIELD(direction)
            .FIELD(fillRect)
            .FIELD(handleRect)
            .FIELD(onValueChanged)
            .FIELD(valueChanged)
            .ACTION(SetValue)
            .ACTION(SetValueQuietly)
            .ACTION(NormalizedValue);
    }

    /// A slider keeps its size while held, so that the bar stays under the finger.
    Slider() { pressScale = 1; }

    float value = 0;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<LayoutRect> fillRect;
    Ref<LayoutRect> handleRect;
    SceneEvent onValueChanged;
    Event<float> valueChanged;

    /// Clamps (and rounds, with wholeNumbers) and raises the events when the value changed.
    void SetValue(float v);
    void SetValueQuietly(float v);
    /// 0 at the start of the bar, 1 at its end.
    float NormalizedValue() const;

protected:
    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent&) override {}
    void OnEnabled() override;
    void OnFrame() override;

private:
    float Clean(float v) const;
    void FollowPointer(const PointerEvent& e);
    /// Moves the fill and the handle to the value.
    void Show();
};
