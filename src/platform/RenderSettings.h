#pragma once
// The scene's light and sky, written by day/night, storms and colour zones. Lit materials are
// multiplied by ambientLight times ambientIntensity. A camera that clears to the sky draws the sky
// material's "_SkyColor2" at the bottom of the view blending into "_SkyColor1" at the top.
#include "platform/Math.h"
#include "platform/Type.h"

class Material;

struct RenderSettings {
    static void Describe(Type<RenderSettings>& type) {
        type.FIELD(ambientLight).FIELD(ambientIntensity).FIELD(skybox);
    }
    static inline Color ambientLight = Colors::White;
    static inline float ambientIntensity = 1;
    static inline Material* skybox = nullptr;

    /// What lit materials are multiplied by this frame.
    static Color Ambient() { return Color(Vec3(ambientLight) * ambientIntensity, 1); }
};
