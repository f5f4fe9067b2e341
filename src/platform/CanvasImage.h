#pragma once
// A picture on the canvas, filling its object's LayoutRect. Without a sprite it is a plain block of
// its colour. Sliced: the sprite's borders keep their size (one sprite pixel per canvas unit, times
// `pixelScale`) and the middle stretches. Tiled: the sprite repeats at its own size. Filled: only
// `fillAmount` of it shows, cut horizontally, vertically or like a clock hand (radial).
#include <memory>
#include <string>
#include <string_view>

#include "platform/Enum.h"
#include "platform/Material.h"
#include "platform/SceneComponent.h"
#include "platform/Sprite.h"

ENUM(ImageMode, Simple, Sliced, Tiled, Filled)
ENUM(FillMethod, Horizontal, Vertical, Radial)
/// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial any (the hand starts at
/// that edge's middle).
ENUM(FillOrigin, Left, Right, Bottom, Top)

class CanvasImage : public SceneComponent {
public:
    static void Describe(Type<CanvasImage>& type) {
        type.FIELD(sprite)
            .FIELD(material)
            .FIELD(color)
            .FIELD(touchable)
            .FIELD(mode)
            .FIELD(preserveAspect)
            .FIELD(pixelScale)
            .FIELD(fillMethod)
            .FIELD(fillOrigin)
            .FIELD(fillAmount)
            .FIELD(fillClockwise)
            .FIELD(cutoff)
            .FIELD(hue)
            .ACTION(SetMaterialFloat)
            .ACTION(GetMaterialFloat);
    }

    /// Null: a plain block of the colour.
    Sprite* sprite = nullptr;
    /// Shared; null draws with the plain unlit material.
    Material* material = nullptr;

    Color color = Colors::White;
    /// Takes touches (and so covers what lies behind it).
    bool touchable = true;
    ImageMode mode = ImageMode::Simple;
    /// Simple and filled: keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    /// Canvas units per sprite pixel, for sliced borders and tiles.
    float pixelScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;  // 0 to 1
    bool fillClockwise = true;
    /// This image's own "_Cutoff" and "_Hue" (see Material.h); negative: the material's.
    float cutoff = -1;
    float hue = -1;

    /// "_Cutoff" and "_Hue" set this image's own values; any other name gives the image its own copy
    /// of the material, made from the shared one, and sets it there.
    void SetMaterialFloat(const std::string& name, float value);
    float GetMaterialFloat(const std::string& name) const;
    void SetMaterialColor(const std::string& name, Color value);
    /// What it draws with now: its own copy when it has one, else the shared material.
    const Material* DrawMaterial() const;

private:
    Material& OwnMaterial();
    std::unique_ptr<Material> _own;
    const Material* _ownFrom = nullptr;
};
