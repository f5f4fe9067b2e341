#pragma once
// Everything a terrain draws, in its object's own space: the fill, the edge band and the tufts, as
// parts that each use one texture, in that order. Each layer is cut into columns 128 units wide, so
// that the camera culls what it does not see; parts that share a texture still draw as one batch, so
// one atlas page holding all the theme's pictures draws the visible terrain in one draw. Built when
// the points change, not per frame.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/DrawVertex.h"
#include "platform/Math.h"
#include "platform/terrain/SolidRegion.h"

class Texture;
class TerrainTheme;

struct TerrainShape {
    bool closed = true;
    TerrainSolid solid = TerrainSolid::Inside;
    int smoothness = 6;  // curve pieces per span between points
    float margin = 60;   // units of fill beyond a cave's loop or below (above) an open path
    uint32_t seed = 1;   // for the tufts
};

class TerrainMesh {
public:
    struct Part {
        const Texture* texture = nullptr;
        Geometry geometry;
    };

    /// Rebuilds from the authored points. A null theme draws the defaults of TerrainTheme.
    void Build(const std::vector<Vec2>& points, const TerrainShape& shape, const TerrainTheme* theme);

    /// The smooth outline, which the collider follows too.
    const std::vector<Vec2>& Outline() const { return _outline; }
    const std::vector<Part>& Parts() const { return _parts; }
    int TuftCount() const { return _tufts; }
    /// False when the outline crosses itself, so that the fill may be wrong there.
    bool FillClean() const { return _clean; }

private:
    void Gather(std::map<std::pair<int, int>, Part>& slots);

    std::vector<Vec2> _outline;
    std::vector<Part> _parts;
    int _tufts = 0;
    bool _clean = true;
};
