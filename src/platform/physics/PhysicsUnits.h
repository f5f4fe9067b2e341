#pragma once
// The one place where game units meet the solver's metres. One world unit is 0.1 m inside the solver:
// its speed cap and tolerances are tuned for objects of 0.1 to 10 m, and our pips are a few units wide.
// Unscaled, the solver would cap speed at 100 units a second. Only files of this folder include this.
#include <box2d/box2d.h>

#include "platform/Math.h"

namespace PhysicsUnits {
inline constexpr float kMetresPerUnit = 0.1f;
inline constexpr float kUnitsPerMetre = 1.0f / kMetresPerUnit;
inline constexpr float kDegreesPerRadian = 57.29577951308232f;

inline float ToMetres(float units) { return units * kMetresPerUnit; }
inline float ToUnits(float metres) { return metres * kUnitsPerMetre; }
inline b2Vec2 ToMetres(Vec2 units) { return {units.x * kMetresPerUnit, units.y * kMetresPerUnit}; }
inline Vec2 ToUnits(b2Vec2 metres) { return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre}; }
// Forces and impulses carry one length; torques and rotational inertia carry two.
inline float TorqueToSolver(float torque) { return torque * kMetresPerUnit * kMetresPerUnit; }
inline float InertiaToUnits(float inertia) { return inertia * kUnitsPerMetre * kUnitsPerMetre; }
// The game speaks degrees, counter-clockwise; the solver radians.
inline float ToRadians(float degrees) { return degrees / kDegreesPerRadian; }
inline float ToDegrees(float radians) { return radians * kDegreesPerRadian; }
}  // namespace PhysicsUnits
