#pragma once
// Builds the autopilot's NavGrid from the physics world as it stands: every collider the flown pip
// would bump into is solid, everything tagged as an obstacle (thorns, spikes, what kills) is a hazard,
// triggers that do not kill (flowers, quest items, talk zones, balloons) are free air.
#include "drive/AutopilotHints.h"
#include "drive/NavGrid.h"

class FlightControlled;

namespace LevelGrid {
/// Units per cell.
inline constexpr float kCellSize = 1.5f;
/// The grid round the pip's level: the colliders it may meet within reach of it, with a margin.
NavGrid Build(const FlightControlled& pip, const AutopilotHints& hints);
/// The layers whose colliders meet the pip's.
uint32_t PipMask(const FlightControlled& pip);
}  // namespace LevelGrid
