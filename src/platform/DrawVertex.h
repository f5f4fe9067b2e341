#pragma once
// What the batcher draws: vertices in world space and triangles over them.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    glm::u8vec4 color{255};
    /// Per-renderer shading: x = alpha cut-off, y = hue turn. The batcher fills these from the renderer
    /// and its material, so whatever a builder puts here is overwritten.
    Vec2 params{0};
};

/// Reusable scratch for building shapes: Clear keeps the storage, so rebuilding each frame allocates
/// nothing once it has grown.
struct Geometry {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    /// Corners anticlockwise from the lower left; uvs likewise.
    void AddQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], glm::u8vec4 color);
    Bounds ComputeBounds() const;
};

/// 0..1 colour to bytes, clamped.
glm::u8vec4 ColorBytes(Color c);
