#pragma once
// Cuts a simple polygon (any winding, convex or not) into convex pieces of at most `maxCorners`
// corners, because the solver only takes small convex polygons. Ear clipping, then neighbouring
// pieces are merged while the union stays convex.
#include <vector>

#include "platform/Math.h"

namespace PolygonPieces {
/// Counter-clockwise pieces. Repeated and collinear corners are dropped first. Returns false (with
/// whatever pieces it found) when the outline crosses itself or has no area.
bool Split(const std::vector<Vec2>& outline, int maxCorners, std::vector<std::vector<Vec2>>& pieces);

/// Twice the signed area: positive for counter-clockwise corners.
float DoubleArea(const std::vector<Vec2>& corners);
bool IsConvex(const std::vector<Vec2>& counterClockwise);
}  // namespace PolygonPieces
