/*
 * Finds a way over the NavGrid by A* search, then straightens the chain of cells into a few long
 * legs. Plan first moves both ends to cells with enough room, searches between them with costs
 * that rise near walls and hazards, and walks back from the goal to recover the path. The Room
 * passed in sets the least clearances, which block a cell, and the comfort, which only makes it
 * dearer. The grid is only read, so plans do not affect one another.
 */
#include "drive/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <queue>

bool RoutePlanner::Passable(NavGrid::Index2 i, const Room& room) const {
    // Clearance already counts hazards as well as solids; the second test asks for a margin of its
    // own from what kills.
    return _grid.Contains(i) && _grid.Clearance(i) >= room.wall && _grid.HazardClearance(i) >= room.hazard;
}

bool RoutePlanner::Clear(Vec2 a, Vec2 b, const Room& room) const {
    float len = glm::length(b - a);
    // Samples lie at most half a cell apart: with cells of 1.5, a length of 10 takes 14 steps. At
    // least one step keeps the division below valid when both points coincide.
    int steps = std::max(1, static_cast<int>(std::ceil(len / (_grid.CellSize() * 0.5f))));
    for (int k = 0; k <= steps; ++k)
        if (!Passable(_grid.CellAt(glm::mix(a, b, static_cast<float>(k) / steps)), room)) return false;
    return true;
}

float RoutePlanner::StepCost(NavGrid::Index2 i, float length, const Room& room) const {
    // The extra margin asked of hazards is taken off first, so both distances compare on the
    // wall's scale. With wall 3, hazard 6, comfort 10 and weight 3, a cell 8 from a hazard gives c
    // = 5, tight = 0.5 and 1.75 times the length. A weight of zero or more never makes a step
    // cheaper than its length, which Plan's straight line estimate relies on.
    float c = std::min(_grid.Clearance(i), _grid.HazardClearance(i) - (room.hazard - room.wall));
    float tight = room.comfort > 0 ? std::clamp((room.comfort - c) / room.comfort, 0.0f, 1.0f) : 0.0f;
    return length * (1 + room.comfortWeight * tight * tight);
}

std::optional<NavGrid::Index2> RoutePlanner::NearestPassable(NavGrid::Index2 start, const Room& room) const {
    if (Passable(start, room)) return start;
    // Breadth first over every cell, blocked or not: the nearest cell with room, by steps.
    std::vector<uint8_t> seen(static_cast<size_t>(_grid.Columns() * _grid.Rows()), 0);
    std::deque<NavGrid::Index2> open{start};
    // Cells are marked when queued, not when taken out, so none is queued twice.
    seen[static_cast<size_t>(_grid.Flat(start))] = 1;
    while (!open.empty()) {
        NavGrid::Index2 i = open.front();
        open.pop_front();
        if (Passable(i, room)) return i;
        for (NavGrid::Index2 d : {NavGrid::Index2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            NavGrid::Index2 n{i.column + d.column, i.row + d.row};
            if (!_grid.Contains(n) || seen[static_cast<size_t>(_grid.Flat(n))]) continue;
            seen[static_cast<size_t>(_grid.Flat(n))] = 1;
            open.push_back(n);
        }
    }
    return std::nullopt;
}

std::optional<FlightRoute> RoutePlanner::Plan(Vec2 from, Vec2 to, const Room& room) const {
    if (_grid.Empty()) return std::nullopt;
    auto start = NearestPassable(_grid.CellAt(from), room);
    auto goal = NearestPassable(_grid.CellAt(to), room);
    if (!start || !goal) return std::nullopt;

    const size_t n = static_cast<size_t>(_grid.Columns() * _grid.Rows());
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int> cameFrom(n, -1);
    std::vector<uint8_t> closed(n, 0);
    using Entry = std::pair<float, int>;  // estimate, flat index
    // Ordered by smallest estimate first; a plain priority_queue would give the largest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Vec2 goalAt = _grid.Center(*goal);
    auto estimate = [&](NavGrid::Index2 i) { return glm::length(_grid.Center(i) - goalAt); };
    int s = _grid.Flat(*start), g = _grid.Flat(*goal);
    cost[static_cast<size_t>(s)] = 0;
    open.push({estimate(*start), s});
    const float cell = _grid.CellSize();
    while (!open.empty()) {
        int at = open.top().second;
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up, so older entries remain
        // and are dropped here.
        if (closed[static_cast<size_t>(at)]) continue;
        closed[static_cast<size_t>(at)] = 1;
        if (at == g) break;
        NavGrid::Index2 i = _grid.Unflat(at);
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                if (dc == 0 && dr == 0) continue;
                NavGrid::Index2 nb{i.column + dc, i.row + dr};
                if (!Passable(nb, room)) continue;
                // No corner cutting past a blocked neighbour.
                if (dc != 0 && dr != 0 &&
                    (!Passable({i.column + dc, i.row}, room) || !Passable({i.column, i.row + dr}, room)))
                    continue;
                int f = _grid.Flat(nb);
                if (closed[static_cast<size_t>(f)]) continue;
                float c = cost[static_cast<size_t>(at)] +
                          StepCost(nb, (dc != 0 && dr != 0 ? 1.41421f : 1.0f) * cell, room);
                if (c < cost[static_cast<size_t>(f)]) {
                    cost[static_cast<size_t>(f)] = c;
                    cameFrom[static_cast<size_t>(f)] = at;
                    open.push({c + estimate(nb), f});
                }
            }
    }
    // The search ran out of cells before it reached the goal: no way with this much room.
    if (!closed[static_cast<size_t>(g)]) return std::nullopt;

    std::vector<Vec2> cells;
    // The start keeps -1 in cameFrom, which ends the walk back.
    for (int at = g; at != -1; at = cameFrom[static_cast<size_t>(at)])
        cells.push_back(_grid.Center(_grid.Unflat(at)));
    std::reverse(cells.begin(), cells.end());

    // Pull the line straight: from each kept point, on to the farthest later one in clear sight, with a
    // little more room than the least, so that the bends round walls stay wide.
    Room open2 = room;
    open2.wall = room.wall + 2;
    open2.hazard = room.hazard + 2;
    // `from` stands in for the centre of the first cell, which is never added itself.
    std::vector<Vec2> points{from};
    size_t k = 0;
    while (k + 1 < cells.size()) {
        // If no farther cell is in sight with the wider room, the next one on the path is taken
        // untested, so the loop always moves on and narrow passages keep their bends.
        size_t next = k + 1;
        for (size_t j = cells.size() - 1; j > k + 1; --j)
            if (Clear(cells[k], cells[j], open2)) {
                next = j;
                break;
            }
        points.push_back(cells[next]);
        k = next;
    }
    // The last cell's centre is seldom exactly `to`, so `to` is added unless the line already ends
    // there. When both ends share a cell, the route is just `from` and `to`.
    if (glm::length(points.back() - to) > 1e-3f) points.push_back(to);
    return FlightRoute(std::move(points));
}
