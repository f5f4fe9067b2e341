/*
 * Registers the tuft record, the theme asset and the terrain component by name.
 */
#include "platform/terrain/TerrainTypes.h"

#include "platform/PathTerrain.h"
#include "platform/TerrainTheme.h"

void RegisterTerrainTypes() {
    RegisterRecord<TerrainTuft>("TerrainTuft");
    RegisterDataAsset<TerrainTheme>("TerrainTheme");
    RegisterComponent<PathTerrain>("PathTerrain");
}
