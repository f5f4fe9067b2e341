#pragma once
// A planned way through a level: a line of points from the pip to its goal, measured along its
// length, so that the steering can tell how far along it the pip is and where it should head next.
#include <vector>

#include "platform/Math.h"

class FlightRoute {
public:
    FlightRoute() = default;
    explicit FlightRoute(std::vector<Vec2> points);

    bool Empty() const { return _points.empty(); }
    const std::vector<Vec2>& Points() const { return _points; }
    Vec2 Goal() const { return _points.back(); }
    float Length() const { return _along.empty() ? 0.0f : _along.back(); }

    struct Projection {
        float along = 0;     // units from the start
        float distance = 0;  // units from the route
    };
    /// The nearest point of the route to `p`, looked for between `from` and `to` units along it, so
    /// that a route that doubles back is not cut short.
    Projection Project(Vec2 p, float from = 0, float to = 1e30f) const;
    /// The point `along` units from the start, held at both ends.
    Vec2 PointAt(float along) const;

private:
    std::vector<Vec2> _points;
    std::vector<float> _along;  // units from the start to each point
};
