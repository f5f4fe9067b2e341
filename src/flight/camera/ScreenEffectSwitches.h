#pragma once
// Receivers on the main camera for the panel animator's blur requests and a stand for the colour
// grade. The game draws no blur behind its panels: the panels' own dimming reads better on a phone.
#include "platform/SceneComponent.h"

class BlurSwitcher : public SceneComponent {
public:
    static void Describe(Type<BlurSwitcher>& type) { type.ACTION(EnableBlur).ACTION(DisableBlur); }
    void EnableBlur() {}
    void DisableBlur() {}
};

/// The colour grade comes from the screen-effect profile that CameraSceneController picks.
class ColorGradeAdjuster : public SceneComponent {
public:
    static void Describe(Type<ColorGradeAdjuster>&) {}
};
