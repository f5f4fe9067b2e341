#pragma once
// Registers the level hazards' component types.
void RegisterHazards();
