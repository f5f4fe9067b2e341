#pragma once
// Registers a level's scenery beyond its terrain: the sky colours and colour zones, the merged meshes,
// and the decoration (fans, lights, fades, moving quads, sorting and markers).
void RegisterScenery();
