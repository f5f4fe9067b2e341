#include "platform/DrawVertex.h"

#include <limits>

void Geometry::AddQuad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], glm::u8vec4 color) {
    // Grown in one step each: per-element push_back is most of the cost of a busy frame's shapes.
    auto base = uint32_t(vertices.size());
    vertices.resize(base + 4);
    DrawVertex* v = vertices.data() + base;
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], color, Vec2(0)};
    size_t at = indices.size();
    indices.resize(at + 6);
    uint32_t* n = indices.data() + at;
    n[0] = base, n[1] = base + 1, n[2] = base + 2, n[3] = base, n[4] = base + 2, n[5] = base + 3;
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
