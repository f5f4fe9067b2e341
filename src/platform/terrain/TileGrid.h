#pragma once
// Cuts triangles along a square grid so that each piece lies in one tile, and gives each corner its
// place within its tile. A pattern picture that sits on an atlas page (and so cannot wrap) then
// repeats across a fill: every piece maps its tile onto the whole picture.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

struct TiledPieces {
    std::vector<Vec2> positions;
    /// 0..1 across the tile the corner belongs to, from the tile's lower left.
    std::vector<Vec2> inTile;
    std::vector<uint32_t> triangles;  // anticlockwise
};

namespace TileGrid {
/// Appends the pieces of the triangles (three indices into `corners` each) cut by tiles of `tile`
/// units, the grid's lines at whole multiples of it. A tile of 0 or less cuts nothing; inTile is then 0.
void Cut(const std::vector<Vec2>& corners, const std::vector<uint32_t>& triangles, float tile,
         TiledPieces& out);
}  // namespace TileGrid
