/*
 * Prices each place the point could take by the length it adds to the path, and returns the
 * cheapest.
 */
#include "platform/terrain/AutoPoint.h"

#include <cmath>

size_t AutoPoint::InsertIndex(const std::vector<Vec2>& points, bool closed, Vec2 p) {
    size_t n = points.size();
    if (n < 2) return n;
    size_t best = n;
    float bestCost = INFINITY;
    auto consider = [&](size_t index, float cost) {
        // Strictly less, so on a tie the place considered first wins.
        if (cost < bestCost) bestCost = cost, best = index;
    };
    if (!closed) {
        consider(n, glm::length(p - points[n - 1]));
        consider(0, glm::length(p - points[0]));
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n];
        // For a = (0, 0), b = (6, 0) and p = (3, 4) the detour costs 5 + 5 - 6 = 4, less than the
        // 5 for joining at either end.
        consider(i + 1, glm::length(p - a) + glm::length(p - b) - glm::length(b - a));
    }
    return best;
}
