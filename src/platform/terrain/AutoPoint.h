#pragma once
// Where a new point joins a path when the author only says where it is: between the two neighbours
// whose detour through it is shortest, or, on an open path, at whichever end that lengthens less.
// So clicking beside a stretch bends that stretch, and clicking past an end extends the path.
#include <cstddef>
#include <vector>

#include "platform/Math.h"

namespace AutoPoint {
/// The index at which to insert `p` into `points`.
size_t InsertIndex(const std::vector<Vec2>& points, bool closed, Vec2 p);
}  // namespace AutoPoint
