/*
 * Measures a line of points by the running length to each, then turns a position into a distance
 * along it and a distance back into a position. Both lookups search the running lengths, which
 * never decrease, for the stretch to use.
 */
#include "drive/FlightRoute.h"

#include <algorithm>
#include <limits>

FlightRoute::FlightRoute(std::vector<Vec2> points) : _points(std::move(points)) {
    _along.reserve(_points.size());
    float total = 0;
    for (size_t i = 0; i < _points.size(); ++i) {
        if (i > 0) total += glm::length(_points[i] - _points[i - 1]);
        _along.push_back(total);
    }
}

FlightRoute::Projection FlightRoute::Project(Vec2 p, float from, float to) const {
    Projection best{0, std::numeric_limits<float>::max()};
    if (_points.empty()) return best;
    if (_points.size() == 1) return {0, glm::length(p - _points[0])};
    // The first stretch that ends at `from` or later: those before it lie wholly outside.
    auto first = std::lower_bound(_along.begin() + 1, _along.end(), from);
    for (size_t i = static_cast<size_t>(first - _along.begin()); i < _points.size(); ++i) {
        if (_along[i - 1] > to) break;
        Vec2 a = _points[i - 1], b = _points[i];
        Vec2 ab = b - a;
        float len2 = glm::dot(ab, ab);
        float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float along = _along[i - 1] + t * (_along[i] - _along[i - 1]);
        // The nearest spot lies before the window, so the window's start is measured instead. With
        // lengths 0, 10 and 20, `from` 12 and a nearest spot at 11, t becomes 0.2 on the second
        // stretch.
        if (along < from) {
            along = from;
            t = _along[i] > _along[i - 1] ? (from - _along[i - 1]) / (_along[i] - _along[i - 1]) : 0.0f;
        }
        float d = glm::length(p - (a + ab * t));
        if (d < best.distance) best = {along, d};
    }
    // No stretch fell in the window, as when `from` is past the end: the goal answers.
    if (best.distance == std::numeric_limits<float>::max()) return {Length(), glm::length(p - Goal())};
    return best;
}

Vec2 FlightRoute::PointAt(float along) const {
    if (_points.empty()) return Vec2(0);
    if (along <= 0) return _points.front();
    // The first stretch that ends at `along` or later.
    auto end = std::lower_bound(_along.begin() + 1, _along.end(), along);
    if (end == _along.end()) return _points.back();
    // With lengths 0, 10 and 20, 15 units along gives i = 2 and t = 0.5.
    const size_t i = static_cast<size_t>(end - _along.begin());
    float span = _along[i] - _along[i - 1];
    float t = span > 0 ? (along - _along[i - 1]) / span : 1.0f;
    return glm::mix(_points[i - 1], _points[i], t);
}
