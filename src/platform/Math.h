#pragma once
// Vectors and colours for game code. World units: the view is about 120 tall; z is depth.
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// Linear RGBA in 0..1.
using Color = glm::vec4;

namespace Colors {
/// "#rrggbb" or "#rrggbbaa"; anything else reads as opaque magenta so that it shows.
Color Hex(std::string_view hex);
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};
