#pragma once
// The pass that finishes a frame: a colour grade, then a vignette. The scene is drawn into a
// RenderTarget first; Draw copies it through the effects into whatever target is bound.
#include <memory>

#include "platform/Math.h"

class Texture;

struct ScreenEffectSettings {
    // Colour grade, applied first.
    float exposure = 0;          // stops: +1 doubles the light
    float contrast = 1;          // 1 leaves it; pivots about mid grey
    float saturation = 1;        // 0 is grey, 1 leaves it
    Color tint = Colors::White;  // multiplied in
    // Vignette: darkens towards the corners.
    float vignetteIntensity = 0;      // 0 (none) .. 1
    float vignetteSmoothness = 0.5f;  // width of the fall-off, 0..1
    Color vignetteColor = Colors::Black;
};

class ScreenEffectPass {
public:
    ScreenEffectPass();
    ~ScreenEffectPass();
    ScreenEffectPass(const ScreenEffectPass&) = delete;
    ScreenEffectPass& operator=(const ScreenEffectPass&) = delete;

    /// Draws `source` over the whole bound viewport through the effects. `source` as a render target's
    /// texture (first row at the bottom).
    void Draw(const Texture& source, const ScreenEffectSettings& settings);

private:
    struct Inside;
    std::unique_ptr<Inside> _in;
};
