/*
 * Tints the fill image by the slider's position, once at start and again at each change the slider
 * reports.
 */
#include "ui/level/UI_EnergyMeter.h"

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"

void UI_EnergyMeter::Describe(Type<UI_EnergyMeter>& type) {
    type.FIELD(_slider)
        .FIELD(FillImage)
        .Required()
        .FIELD(FullColor)
        .FIELD(EmptyColor)
        .FIELD(_colorAdjustCurve);
    type.ACTION(AdjustColor);
}

void UI_EnergyMeter::OnStart() {
    _slider = Object().GetComponentInChildren<Slider>();
    // The colour follows the slider by itself, dragged or set.
    if (Slider* slider = _slider.Get()) {
        slider->valueChanged.Add(this, &UI_EnergyMeter::Changed);
        // The event only reports changes, so the starting colour is set by hand.
        AdjustColor(slider->NormalizedValue());
    }
}

// The value passed in is ignored: the curve expects 0 to 1, while a slider can have another range.
void UI_EnergyMeter::Changed(float) {
    if (Slider* slider = _slider.Get()) AdjustColor(slider->NormalizedValue());
}

// With the default straight curve a value of 0.25 gives t = 0.75, three quarters of the way from
// FullColor to EmptyColor.
void UI_EnergyMeter::AdjustColor(float value) {
    float t = 1 - _colorAdjustCurve.Evaluate(value);
    FillImage->color = FullColor + (EmptyColor - FullColor) * t;
}
