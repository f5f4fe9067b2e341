#pragma once
// The smooth outline through a terrain's points: a centripetal Catmull-Rom curve, which passes
// through every point and, unlike the uniform kind, never loops or overshoots between close points.
#include <vector>

#include "platform/Math.h"

namespace TerrainCurve {
/// Replaces `out` with the curve through `points`, `steps` pieces per span (1 keeps the straight
/// path). Points repeated one after another count once, and pieces shorter than kMinPiece are merged,
/// since the physics refuses chain links that short. A closed curve does not repeat its first point.
void Smooth(const std::vector<Vec2>& points, bool closed, int steps, std::vector<Vec2>& out);

/// Units: the shortest piece the outline keeps.
inline constexpr float kMinPiece = 0.1f;

/// Distance from `p` to the path through `points` (closed or not).
float DistanceToPath(const std::vector<Vec2>& points, bool closed, Vec2 p);
}  // namespace TerrainCurve
