#include "drive/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kFar = 1e12;  // squared cells; stands for "no blocked cell", finite to keep sums exact

// Squared distances along one line to the nearest zero of `f` (0 where blocked, kFar elsewhere), by the
// lower envelope of parabolas: exact, in time linear in the line's length.
void SquaredDistances(const std::vector<double>& f, std::vector<double>& out, std::vector<int>& v,
                      std::vector<double>& z) {
    const int n = static_cast<int>(f.size());
    v.assign(static_cast<size_t>(n), 0);
    z.assign(static_cast<size_t>(n) + 1, 0);
    int k = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s;
        for (;;) {
            int p = v[static_cast<size_t>(k)];
            s = ((f[static_cast<size_t>(q)] + double(q) * q) - (f[static_cast<size_t>(p)] + double(p) * p)) /
                (2.0 * q - 2.0 * p);
            if (s > z[static_cast<size_t>(k)]) break;
            --k;
        }
        ++k;
        v[static_cast<size_t>(k)] = q;
        z[static_cast<size_t>(k)] = s;
        z[static_cast<size_t>(k) + 1] = std::numeric_limits<double>::infinity();
    }
    out.resize(static_cast<size_t>(n));
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<size_t>(k) + 1] < q) ++k;
        int p = v[static_cast<size_t>(k)];
        out[static_cast<size_t>(q)] = double(q - p) * (q - p) + f[static_cast<size_t>(p)];
    }
}
}  // namespace

NavGrid::NavGrid(Vec2 lowerLeft, Vec2 size, float cellSize, const Probe& probe)
    : _lowerLeft(lowerLeft), _cellSize(cellSize) {
    _columns = std::max(1, static_cast<int>(std::ceil(size.x / cellSize)));
    _rows = std::max(1, static_cast<int>(std::ceil(size.y / cellSize)));
    _cells.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
    // A circle round the whole square, so that nothing inside a cell goes unseen.
    const float radius = cellSize * 0.7072f;
    for (int r = 0; r < _rows; ++r)
        for (int c = 0; c < _columns; ++c)
            _cells[static_cast<size_t>(Flat({c, r}))] = probe(Center({c, r}), radius);
    _clearance = DistanceTo([](Cell cell) { return cell != Cell::Free; });
    _hazardClearance = DistanceTo([](Cell cell) { return cell == Cell::Hazard; });
}

NavGrid::Index2 NavGrid::CellAt(Vec2 p) const {
    Vec2 q = (p - _lowerLeft) / _cellSize;
    return {std::clamp(static_cast<int>(std::floor(q.x)), 0, _columns - 1),
            std::clamp(static_cast<int>(std::floor(q.y)), 0, _rows - 1)};
}

Vec2 NavGrid::Center(Index2 i) const { return _lowerLeft + (Vec2(i.column, i.row) + Vec2(0.5f)) * _cellSize; }

Vec2 NavGrid::Clamp(Vec2 p) const {
    Vec2 lo = _lowerLeft + Vec2(_cellSize * 0.5f);
    Vec2 hi = _lowerLeft + Vec2(_columns, _rows) * _cellSize - Vec2(_cellSize * 0.5f);
    return glm::clamp(p, lo, hi);
}

std::vector<float> NavGrid::DistanceTo(const std::function<bool(Cell)>& blocked) const {
    const size_t n = _cells.size();
    std::vector<double> squared(n);
    for (size_t i = 0; i < n; ++i) squared[i] = blocked(_cells[i]) ? 0.0 : kFar;
    std::vector<double> line, out, z;
    std::vector<int> v;
    // Columns first, then rows over the columns' results: the two passes give exact distances.
    line.resize(static_cast<size_t>(_rows));
    for (int c = 0; c < _columns; ++c) {
        for (int r = 0; r < _rows; ++r)
            line[static_cast<size_t>(r)] = squared[static_cast<size_t>(Flat({c, r}))];
        SquaredDistances(line, out, v, z);
        for (int r = 0; r < _rows; ++r)
            squared[static_cast<size_t>(Flat({c, r}))] = out[static_cast<size_t>(r)];
    }
    line.resize(static_cast<size_t>(_columns));
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c)
            line[static_cast<size_t>(c)] = squared[static_cast<size_t>(Flat({c, r}))];
        SquaredDistances(line, out, v, z);
        for (int c = 0; c < _columns; ++c)
            squared[static_cast<size_t>(Flat({c, r}))] = out[static_cast<size_t>(c)];
    }
    std::vector<float> distance(n);
    for (size_t i = 0; i < n; ++i) {
        if (squared[i] >= kFar * 0.5) {
            distance[i] = std::numeric_limits<float>::max();
        } else {
            // From centre to centre, less half a cell: about the distance to the blocked cell's edge.
            double d = std::sqrt(squared[i]) * _cellSize;
            distance[i] = squared[i] == 0 ? 0.0f : static_cast<float>(std::max(0.0, d - 0.5 * _cellSize));
        }
    }
    return distance;
}
