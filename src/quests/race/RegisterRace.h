#pragma once

/// The time trial's balloons.
void RegisterRace();
