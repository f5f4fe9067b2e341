#pragma once
/// Registers PathTerrain, its theme and the theme's records.
void RegisterTerrainTypes();
