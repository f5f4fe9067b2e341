#pragma once
// A grid over a level of where the pip may fly: each cell is free, solid (terrain, walls, anything the
// pip bumps into) or a hazard (what kills it), found by asking a probe about the cell's neighbourhood.
// Every cell also knows how far it lies from the nearest solid and the nearest hazard, which the
// planner and the steering use to keep the pip clear of both.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"

class NavGrid {
public:
    enum class Cell : uint8_t { Free, Solid, Hazard };
    /// What touches the circle: Hazard before Solid before Free.
    using Probe = std::function<Cell(Vec2 center, float radius)>;

    struct Index2 {
        int column = 0, row = 0;
        bool operator==(const Index2&) const = default;
    };

    NavGrid() = default;
    /// Probes every cell of the box from `lowerLeft` of `size` units, cut into squares of `cellSize`.
    NavGrid(Vec2 lowerLeft, Vec2 size, float cellSize, const Probe& probe);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    float CellSize() const { return _cellSize; }
    Vec2 LowerLeft() const { return _lowerLeft; }
    bool Empty() const { return _cells.empty(); }

    bool Contains(Index2 i) const {
        return i.column >= 0 && i.row >= 0 && i.column < _columns && i.row < _rows;
    }
    /// The cell under the point, clamped to the grid.
    Index2 CellAt(Vec2 p) const;
    Vec2 Center(Index2 i) const;
    Cell At(Index2 i) const { return Contains(i) ? _cells[Flat(i)] : Cell::Solid; }
    /// Units from the cell to the nearest solid or hazard cell's edge; 0 on one, and off the grid.
    float Clearance(Index2 i) const { return Contains(i) ? _clearance[Flat(i)] : 0.0f; }
    /// Units from the cell to the nearest hazard cell's edge; large when the level has none.
    float HazardClearance(Index2 i) const { return Contains(i) ? _hazardClearance[Flat(i)] : 0.0f; }
    float Clearance(Vec2 p) const { return Clearance(CellAt(p)); }
    float HazardClearance(Vec2 p) const { return HazardClearance(CellAt(p)); }
    /// The point moved into the grid, half a cell in from its edge.
    Vec2 Clamp(Vec2 p) const;

    int Flat(Index2 i) const { return i.row * _columns + i.column; }
    Index2 Unflat(int flat) const { return {flat % _columns, flat / _columns}; }

private:
    /// Distances in units from every cell to the nearest cell for which `blocked` holds.
    std::vector<float> DistanceTo(const std::function<bool(Cell)>& blocked) const;

    Vec2 _lowerLeft{0};
    float _cellSize = 1;
    int _columns = 0, _rows = 0;
    std::vector<Cell> _cells;
    std::vector<float> _clearance, _hazardClearance;
};
