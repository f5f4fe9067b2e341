#pragma once
// A named picture on an atlas page (or a whole texture). World size is pixels / pixelsPerUnit.
#include <string>

#include "platform/Math.h"
#include "platform/Resources.h"

class Texture;

struct Sprite : Asset {
    std::string name;
    const Texture* texture = nullptr;
    /// Place on the page in pixels, from the page's top-left corner (as the bake writes it).
    Rect pixels;
    /// The point the sprite is placed by, as a fraction of its size from its lower-left corner.
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice borders in pixels: left, bottom, right, top. All zero: no slicing.
    Vec4 border{0};
    float pixelsPerUnit = 10;
    /// Texture coordinates of the lower-left and upper-right corners.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};

    Vec2 Size() const { return Vec2(pixels.width, pixels.height) / pixelsPerUnit; }
    bool Sliced() const { return border != Vec4(0); }

    /// The whole of `texture` as one sprite. `bottomUp` for textures drawn into (render targets),
    /// whose first row is the bottom one.
    static Sprite Whole(const Texture& texture, float pixelsPerUnit, bool bottomUp = false);
    /// Sets uvMin and uvMax from `pixels` and the texture's size.
    void FitTexture();
};
