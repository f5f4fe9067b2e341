#pragma once
// The shapes of an image on the canvas: corners and texture coordinates in canvas units, before any
// scale or turn, as triangles. Kept apart from drawing so that it can be checked without a GPU.
#include <cstdint>
#include <vector>

#include "platform/CanvasImage.h"
#include "platform/Math.h"

struct ImageShape {
    Rect rect;
    /// Texture coordinates of the sprite's lower-left and upper-right corners.
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    /// The sprite's size in pixels; zero for a plain block.
    Vec2 spritePixels{0};
    /// Slice borders in sprite pixels: left, bottom, right, top.
    Vec4 border{0};
    ImageMode mode = ImageMode::Simple;
    float pixelScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

struct ImageMesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    void Clear() {
        positions.clear();
        uvs.clear();
        indices.clear();
    }
    /// Total area of the triangles, canvas units squared.
    float Area() const;
};

/// Replaces `out` with the triangles of `shape`. Empty for a fill of 0 or a rectangle of no size.
void BuildImageMesh(const ImageShape& shape, ImageMesh& out);
