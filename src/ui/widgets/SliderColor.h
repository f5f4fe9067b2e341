#pragma once
// Tints a slider's fill from the empty colour to the full one as its value grows.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class Slider;

class SliderColor : public SceneComponent {
public:
    static void Describe(Type<SliderColor>& type);

    /// `value` from 0 (empty) to 1 (full), clamped.
    void ChangeColor(float value);

    Color EmptyColor = Colors::Hex("#ff9447");
    Color FullColor = Colors::Hex("#5fc25a");
    Ref<CanvasImage> renderImage;
    Ref<Slider> LocalSlider;

private:
    void OnStart() override;
    void Changed(float value);
};
