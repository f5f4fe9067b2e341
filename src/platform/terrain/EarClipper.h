#pragma once
// Triangles over a polygon, convex or not, by ear clipping. Takes the weakly simple polygons that
// SolidRegion makes for caves (a cut walked both ways, its ends appearing twice).
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace EarClipper {
/// Appends three indices into `corners` per triangle, each anticlockwise. `corners` must be
/// anticlockwise. On an outline that crosses itself it still ends, and returns false.
bool Triangulate(const std::vector<Vec2>& corners, std::vector<uint32_t>& triangles);
}  // namespace EarClipper
