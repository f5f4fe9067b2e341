#include "platform/TerrainTheme.h"

#include <algorithm>
#include <cmath>

Color TerrainTheme::EdgeTint(float up) const {
    float slope = std::isfinite(litSlope) ? std::clamp(litSlope, 0.0f, 89.0f) : 45.0f;
    float lit = std::cos(glm::radians(slope));
    // Fully lit within litSlope of flat, side colour by a steep wall, under colour on ceilings.
    if (up >= lit) return edgeLit;
    if (up >= 0) return glm::mix(edgeSide, edgeLit, glm::smoothstep(0.0f, lit, up));
    return glm::mix(edgeSide, edgeUnder, glm::smoothstep(0.0f, 0.7f, -up));
}
