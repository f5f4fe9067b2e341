#pragma once
// Registers the level hazards' and sky colours' component types.
void RegisterHazards();
