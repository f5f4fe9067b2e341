#pragma once
// Where tufts grow along an outline: on the pieces whose slope lies in a kind's range, some `density`
// per unit of length, at jittered spacing. The same outline and seed give the same tufts.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

struct TuftRule {
    float density = 0.2f;  // tufts per unit of outline, where they may grow
    float minSlope = 0;    // degrees from flat ground (0) ...
    float maxSlope = 35;   // ... to a wall (90) or a ceiling (180)
    float minScale = 0.8f;
    float maxScale = 1.2f;
};

struct TuftSpot {
    Vec2 position{0};
    Vec2 normal{0, 1};  // air side of the outline there
    float scale = 1;
    int rule = 0;  // index into the rules
};

namespace TuftScatter {
/// Slope in degrees of the piece a->b of an outline with the air on its right.
float Slope(Vec2 a, Vec2 b);
/// Replaces `out` with the tufts of every rule along `edge` (air on the right).
void Place(const std::vector<Vec2>& edge, bool closed, const std::vector<TuftRule>& rules, uint32_t seed,
           std::vector<TuftSpot>& out);
}  // namespace TuftScatter
