/*
 * Turns a ray cast into a hit flag and two closeness values; until CastRay has stored a hit, the
 * two percentages give 1 and 0.
 */
#include "flight/pip/RayInformation.h"

#include <algorithm>

#include "platform/Collider2D.h"

namespace {
constexpr float kDiagonalLength = 20;
constexpr float kAxisStretch = 1.35f;  // the axis rays reach 27
}  // namespace

void RayInformation::CastRay(Vec2 startpos, Vec2 /*velocity*/, bool /*DEBUGLINE*/) {
    _newDistance = kDiagonalLength;
    if (glm::length(direction) <= 1.0f) _newDistance = kDiagonalLength * kAxisStretch;
    raycastHit = Physics2D::RayCast(startpos, direction, _newDistance, layermast);
    HasImpact();
}

bool RayInformation::HasImpact() {
    hasHit = raycastHit.collider != nullptr;
    collisionDistance = hasHit ? raycastHit.distance : CastLength();
    return hasHit;
}

float RayInformation::GetDistancePercentage() {
    if (_newDistance < 0) _newDistance = distance;
    if (!hasHit || _newDistance <= 0) return 1;
    return std::clamp(raycastHit.distance / _newDistance, 0.0f, 1.0f);
}

float RayInformation::GetInverseDistancePercentage() {
    if (_newDistance < 0) _newDistance = distance;
    if (!hasHit || _newDistance <= 0) return 0;
    // A hit at 10 of 20 units gives 0.5 + 0.3 = 0.8; at 6 units or nearer the sum reaches 1 and is
    // clamped to 0.999.
    return std::clamp((_newDistance - raycastHit.distance) / _newDistance + 0.3f, 0.01f, 0.999f);
}
