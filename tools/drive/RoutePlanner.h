#pragma once
// Finds a way for the pip across a NavGrid: the shortest line through cells with room enough for the
// pip, bent away from walls where the level leaves space, and pulled straight where it can be.
#include <optional>

#include "drive/FlightRoute.h"
#include "drive/NavGrid.h"

class RoutePlanner {
public:
    struct Room {
        float wall = 4.5f;   // least units from any solid or hazard to the pip's centre
        float hazard = 9;    // least units from a hazard to the pip's centre
        float comfort = 14;  // units of clearance below which a cell costs more, the nearer the more
        float comfortWeight = 3;
    };

    explicit RoutePlanner(const NavGrid& grid) : _grid(grid) {}

    bool Passable(NavGrid::Index2 i, const Room& room) const;
    /// The straight segment keeps the room all along.
    bool Clear(Vec2 a, Vec2 b, const Room& room) const;
    /// The route from `from` to `to`; ends that lie too near a wall (a pickup on the ground, a robot's
    /// talk spot) are joined to the nearest cell with room. Empty when no way exists.
    std::optional<FlightRoute> Plan(Vec2 from, Vec2 to, const Room& room) const;

private:
    std::optional<NavGrid::Index2> NearestPassable(NavGrid::Index2 start, const Room& room) const;
    float StepCost(NavGrid::Index2 i, float length, const Room& room) const;

    const NavGrid& _grid;
};
