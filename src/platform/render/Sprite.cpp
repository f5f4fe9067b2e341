#include "platform/Sprite.h"

#include "platform/Texture.h"

Sprite Sprite::Whole(const Texture& texture, float pixelsPerUnit, bool bottomUp) {
    Sprite s;
    s.texture = &texture;
    s.pixels = {0, 0, float(texture.Width()), float(texture.Height())};
    s.pixelsPerUnit = pixelsPerUnit;
    s.FitTexture();
    if (bottomUp) std::swap(s.uvMin.y, s.uvMax.y);
    return s;
}

void Sprite::FitTexture() {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
    float w = float(texture->Width()), h = float(texture->Height());
    // Rows count from the page's top and the page is uploaded top row first, so v grows downwards.
    uvMin = {pixels.x / w, (pixels.y + pixels.height) / h};
    uvMax = {(pixels.x + pixels.width) / w, pixels.y / h};
}
