#pragma once
// The pack step: sprites drawn by the draw step become page PNGs and one index per atlas.
#include <string>
#include <vector>

#include "AtlasSettings.h"

/// Writes <outDir>/<atlas>-<n>.png and then <outDir>/<atlas>.yaml, and removes pages of the same
/// atlas left over from a larger earlier bake. `records` are the draw step's .sprite files; each of
/// `uses` names sprites drawn together, kept on one page where they fit (names of no sprite here are
/// passed over).
void BakeAtlas(const std::string& atlas, const AtlasSettings& settings,
               const std::vector<std::string>& records, const std::string& outDir,
               const std::vector<std::vector<std::string>>& uses = {});

/// Removes indexes and pages in `outDir` that belong to none of `atlases`, so that art deleted from
/// the sources does not linger in the game's files.
void PruneAtlases(const std::string& outDir, const std::vector<std::string>& atlases);
