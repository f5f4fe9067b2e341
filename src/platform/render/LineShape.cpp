#include "platform/LineShape.h"

namespace {
constexpr float kSame = 1e-6f;  // squared distance below which two points are one

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
float Apart(Vec3 a, Vec3 b) {
    Vec2 d = Vec2(a) - Vec2(b);
    return glm::dot(d, d);
}
}  // namespace

float LineShape::Length(std::span<const Vec3> points, bool loop) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    if (loop && points.size() > 2) length += glm::distance(points.back(), points.front());
    return length;
}

void LineShape::Build(std::span<const Vec3> input, const LineStyle& style, const Mat4& local, Geometry& out) {
    // Distinct points, in world space, into scratch kept between calls.
    thread_local std::vector<Vec3> points = [] {
        std::vector<Vec3> room;
        room.reserve(256);  // more than a trail's usual points, so that one coming on does not grow it
        return room;
    }();
    points.clear();
    for (const Vec3& p : input) {
        Vec3 w = style.worldSpace ? p : Vec3(local * Vec4(p, 1));
        if (points.empty() || Apart(points.back(), w) > kSame) points.push_back(w);
    }
    bool loop = style.loop && points.size() > 2;
    if (loop && Apart(points.back(), points.front()) <= kSame) points.pop_back();
    if (points.size() < 2) return;
    if (loop) points.push_back(points.front());
    size_t n = points.size();

    float total = LineShape::Length(points);
    auto base = uint32_t(out.vertices.size());
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += glm::distance(points[i - 1], points[i]);
        // The join's direction: the mean of the segments meeting here, and the miter stretch that keeps
        // the ribbon's width, capped so a sharp turn does not spike.
        Vec2 in = i > 0 ? glm::normalize(Vec2(points[i] - points[i - 1])) : Vec2(0);
        Vec2 outDir = i + 1 < n ? glm::normalize(Vec2(points[i + 1] - points[i])) : Vec2(0);
        if (loop && i == 0) in = glm::normalize(Vec2(points[0] - points[n - 2]));
        if (loop && i == n - 1) outDir = glm::normalize(Vec2(points[1] - points[0]));
        Vec2 sum = in + outDir;
        Vec2 dir = glm::length(sum) > 1e-4f ? glm::normalize(sum) : (i > 0 ? in : outDir);
        Vec2 normal = Perp(dir);
        Vec2 segmentNormal = Perp(i > 0 ? in : outDir);
        float stretch = 1.0f / std::max(glm::dot(normal, segmentNormal), 0.3f);
        float f = total > 0 ? along / total : 0;
        float half = glm::mix(style.startWidth, style.endWidth, f) * 0.5f * stretch;
        auto color = ColorBytes(glm::mix(style.startColor, style.endColor, f));
        float u = style.textureMode == LineTextureMode::Tile ? along : f;
        Vec3 offset(normal * half, 0);
        out.vertices.push_back({points[i] + offset, {u, 0}, color, Vec2(0)});
        out.vertices.push_back({points[i] - offset, {u, 1}, color, Vec2(0)});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        uint32_t a = base + i * 2;
        for (uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2}) out.indices.push_back(k);
    }
}
