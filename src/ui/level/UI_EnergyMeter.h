#pragma once
// A slider-style energy meter whose fill colour runs from full to empty along a curve of its value; it
// follows the first slider among its children.
#include "platform/Curve.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class Slider;

class UI_EnergyMeter : public SceneComponent {
public:
    static void Describe(Type<UI_EnergyMeter>& type);

    /// `value` is the slider's, 0 (empty) to 1 (full); the curve maps it to how full the colour looks.
    void AdjustColor(float value);

    Ref<Slider> _slider;  // found among the children at start
    Ref<CanvasImage> FillImage;
    Color FullColor = Colors::Hex("#5fc25a");
    Color EmptyColor = Colors::Hex("#ff9447");
    Curve _colorAdjustCurve = Curve::Linear(0, 0, 1, 1);

private:
    void OnStart() override;
    void Changed(float);
};
