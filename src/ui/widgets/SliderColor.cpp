/*
 * Looks up a slider and its fill image where none are set, then recolours the image whenever the
 * slider reports a change.
 */
#include "ui/widgets/SliderColor.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"

void SliderColor::Describe(Type<SliderColor>& type) {
    type.FIELD(EmptyColor).FIELD(FullColor).FIELD(renderImage).FIELD(LocalSlider).ACTION(ChangeColor);
}

void SliderColor::OnStart() {
    if (!LocalSlider) LocalSlider = Object().GetComponentInChildren<Slider>(true);
    if (LocalSlider && !renderImage && LocalSlider->fillRect)
        renderImage = LocalSlider->fillRect->Object().GetComponent<CanvasImage>();
    if (LocalSlider) {
        // The fill follows the slider by itself, dragged or set.
        LocalSlider->valueChanged.Add(this, &SliderColor::Changed);
        ChangeColor(LocalSlider->NormalizedValue());
    }
}

void SliderColor::Changed(float) {
    // The reported value is left unused: ChangeColor needs a share from 0 to 1, and a slider may
    // have another range.
    if (LocalSlider) ChangeColor(LocalSlider->NormalizedValue());
}

void SliderColor::ChangeColor(float value) {
    if (!renderImage) return;
    const float t = std::clamp(value, 0.0f, 1.0f);
    // A straight blend: for t = 0.25, a channel going from 0.2 to 0.6 stands at 0.2 + 0.4 * 0.25 =
    // 0.3.
    renderImage->color = EmptyColor + (FullColor - EmptyColor) * t;
}
