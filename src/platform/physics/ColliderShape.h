#pragma once
// The outline of a collider in its object's own space, before the object's scale and placement.
#include <variant>
#include <vector>

#include "platform/Math.h"

struct CircleOutline {
    float radius = 0.5f;
    Vec2 offset{0};
};

struct BoxOutline {
    Vec2 size{1};
    Vec2 offset{0};
};

/// A simple polygon, convex or not, either winding; it is cut into convex pieces as needed.
struct PolygonOutline {
    std::vector<Vec2> points;
    Vec2 offset{0};
};

/// A line of segments, hit from both sides; `loop` closes it. Suits terrain.
struct ChainOutline {
    std::vector<Vec2> points;
    Vec2 offset{0};
    bool loop = false;
};

using ColliderShape = std::variant<CircleOutline, BoxOutline, PolygonOutline, ChainOutline>;
