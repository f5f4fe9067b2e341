#pragma once
// A simpler time of day than the cycle's: the ambient light and the main camera's background run
// through four authored colours, a phase every `Color_Switch_Distance` seconds, while a sky object
// (a sun and moon on one wheel) turns a quarter turn per phase. Not for a scene that also has a
// DayNightCycle: both write the ambient light every frame.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SkyColor : public SceneComponent {
public:
    static void Describe(Type<SkyColor>& type);

    /// This frame's colour into the camera's background and the ambient light.
    void AdjustAmbientColor();
    /// Turns `SkyObjects` to the time of day: -90 degrees per phase, from -90 at the start of phase 0.
    void RotateSky(float RotationAmount, int colorStep);
    /// Sets only the horizontal position of `Sky`.
    void PositionSky(float pos_x, float pos_y, float pos_z);
    /// The colour at `timer` seconds into phase `step`.
    Color ColorOf(int step, float time) const;

    float Color_Switch_Distance = 100;   // seconds per phase
    Color Color_start = Colors::White;   // morning's end, day's start
    Color Color_mid = Colors::White;     // day's end, evening's start
    Color Color_end = Colors::White;     // evening's end, night's start
    Color Color_end2 = Colors::White;    // night's end, morning's start
    Color Color_Cur = Colors::White;     // this phase's start colour
    Color Switch_Color = Colors::White;  // this phase's end colour
    int colorStep = 1;                   // 0 morning, 1 day, 2 evening, 3 night
    float timer = 0;                     // seconds into the phase
    Ref<SceneObject> SkyObjects;
    Ref<SceneObject> Sky;

private:
    void OnFrame() override;
};
