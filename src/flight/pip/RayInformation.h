#pragma once
// One of the pip's environment rays: a fixed direction, its last hit and two closeness measures.
#include <cstdint>

#include "platform/Math.h"
#include "platform/Physics2D.h"

class RayInformation {
public:
    RayInformation() = default;
    RayInformation(Vec2 direction, float distance, uint32_t mask)
        : direction(direction), distance(distance), layermast(mask) {}

    /// Casts from `startpos` along `direction`: 27 units for the axis rays, 20 for the diagonals.
    /// `velocity` is taken for symmetry with the other casts and not used; `DEBUGLINE` draws nothing
    /// in the game.
    void CastRay(Vec2 startpos, Vec2 velocity, bool DEBUGLINE = false);
    /// Refreshes hasHit and collisionDistance from the stored hit.
    bool HasImpact();
    float ImpactDistance() const { return hasHit ? raycastHit.distance : 0.0f; }
    /// 0 at the pip, 1 at the end of the ray; 1 without a hit.
    float GetDistancePercentage();
    /// Closeness: 0 without a hit, 0.3 at the end of the ray, 0.999 within 30 % of it.
    float GetInverseDistancePercentage();
    /// The length of the last cast, or the nominal length before any cast.
    float CastLength() const { return _newDistance < 0 ? distance : _newDistance; }

    Vec2 direction{0};  // not unit length for the diagonals
    RayHit2D raycastHit;
    float distance = 0;  // nominal length, only a fallback before the first cast
    float collisionDistance = 0;
    uint32_t layermast = Physics2D::kAllLayers;
    bool hasHit = false;

private:
    float _newDistance = -1;  // the cast length; negative until the first cast
};
