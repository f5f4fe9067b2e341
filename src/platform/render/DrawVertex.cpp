#include "platform/DrawVertex.h"

#include <limits>

void Geometry::AddQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], glm::u8vec4 color) {
    auto base = uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color, Vec2(0)});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

Bounds Geometry::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

glm::u8vec4 ColorBytes(Color c) {
    // A channel that is not a number would make the conversion to a byte undefined; it reads as 0.
    for (int i = 0; i < 4; ++i)
        if (c[i] != c[i]) c[i] = 0;
    Vec4 b = glm::clamp(c, Vec4(0), Vec4(1)) * 255.0f + 0.5f;
    return glm::u8vec4(b);
}
