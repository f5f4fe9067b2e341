#pragma once
// The screen effects of a camera: with a profile, the camera's picture goes through the colour grade
// and vignette the profile describes; without one, no effects.
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/ScreenEffects.h"

/// content/data/<path>.yaml with `type: ScreenEffectProfile`.
class ScreenEffectProfile : public DataAsset {
public:
    static void Describe(Type<ScreenEffectProfile>& type) {
        type.FIELD(exposure).FIELD(contrast).FIELD(saturation).FIELD(tint);
        type.FIELD(vignetteIntensity).FIELD(vignetteSmoothness).FIELD(vignetteColor);
    }
    float exposure = 0;
    float contrast = 1;
    float saturation = 1;
    Color tint = Colors::White;
    float vignetteIntensity = 0;
    float vignetteSmoothness = 0.5f;
    Color vignetteColor = Colors::Black;

    ScreenEffectSettings Settings() const {
        return {exposure, contrast, saturation, tint, vignetteIntensity, vignetteSmoothness, vignetteColor};
    }
};

class ScreenEffectStack : public SceneComponent {
public:
    static void Describe(Type<ScreenEffectStack>& type) { type.FIELD(profile); }
    ScreenEffectProfile* profile = nullptr;
};
