#pragma once
// The solid part of a terrain as one polygon to fill, and its outline turned so that the air lies on
// the right of the direction of travel (so the air-side normal of a piece a->b is (dy, -dx)).
//
// A loop is solid inside, or solid outside: a cave, drawn as a frame `margin` units wide around the
// loop with the loop cut out. An open path is solid below it or above it, down (or up) to `margin`
// beyond its lowest (highest) point.
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"

ENUM(TerrainSolid, Inside, Outside, Below, Above)

struct SolidRegion {
    /// Anticlockwise. A cave's frame and loop are joined by a cut, so some corners appear twice.
    std::vector<Vec2> polygon;
    /// The drawn outline, air on the right; for a loop the last point joins the first.
    std::vector<Vec2> edge;
    bool edgeClosed = false;

    /// `solid` Inside and Below are the same thing for a path and a loop (and Outside and Above).
    static SolidRegion Make(const std::vector<Vec2>& outline, bool closed, TerrainSolid solid, float margin);
};

namespace PolygonArea {
/// Twice the signed area: positive when anticlockwise.
float Double(const std::vector<Vec2>& corners);
}  // namespace PolygonArea
