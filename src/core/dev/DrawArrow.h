#pragma once
// Arrows for views of a scene while it is being laid out: a shaft from `pos` along `direction` and a
// two-stroke head of `arrowHeadLength` at `arrowHeadAngle` degrees. Nothing is drawn in the game; a
// view that wants them sets `lineSink`.
#include <array>
#include <functional>

#include "platform/Math.h"

struct DrawArrow {
    struct Line {
        Vec3 from{0}, to{0};
    };
    /// Receives every stroke with its colour; empty in the game.
    static inline std::function<void(const Line&, Color)> lineSink;

    /// The shaft, then the head's right and left strokes.
    static std::array<Line, 3> Lines(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f,
                                     float arrowHeadAngle = 20);

    static void ForGizmo(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);
    static void ForGizmo(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength = 0.25f,
                         float arrowHeadAngle = 20);
    static void ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength = 0.25f, float arrowHeadAngle = 20);
    static void ForDebug(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength = 0.25f,
                         float arrowHeadAngle = 20);
};
