/*
 * Lines works out the three strokes and the drawing calls hand them to the sink. Both the debug
 * and the gizmo forms end in the coloured ForGizmo, so they draw alike, in white when no colour is
 * given.
 */
#include "core/dev/DrawArrow.h"

#include <glm/gtc/matrix_transform.hpp>

std::array<DrawArrow::Line, 3> DrawArrow::Lines(Vec3 pos, Vec3 direction, float arrowHeadLength,
                                                float arrowHeadAngle) {
    const Vec3 tip = pos + direction;
    std::array<Line, 3> out{Line{pos, tip}, Line{tip, tip}, Line{tip, tip}};
    // A zero direction cannot be normalized, so the head stays as two points at the tip.
    if (glm::length(direction) <= 0) return out;
    // The head's strokes point back along the shaft, turned either way about the view axis.
    const Vec3 back = -glm::normalize(direction) * arrowHeadLength;
    const float a = glm::radians(arrowHeadAngle);
    // Turns x and y only and leaves z as it is. For a direction of (1, 0, 0) from the origin with
    // the default head, `back` is (-0.25, 0, 0) and the strokes end near x 0.765, y 0.086 and
    // -0.086.
    auto turned = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        return Vec3(back.x * c - back.y * s, back.x * s + back.y * c, back.z);
    };
    out[1] = Line{tip, tip + turned(-a)};
    out[2] = Line{tip, tip + turned(a)};
    return out;
}

void DrawArrow::ForGizmo(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) {
    ForGizmo(pos, direction, Colors::White, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForGizmo(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    // Calling an empty std::function throws, so this check must come before the loop.
    if (!lineSink) return;
    for (const Line& line : Lines(pos, direction, arrowHeadLength, arrowHeadAngle)) lineSink(line, color);
}

void DrawArrow::ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) {
    ForGizmo(pos, direction, Colors::White, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow::ForDebug(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    ForGizmo(pos, direction, color, arrowHeadLength, arrowHeadAngle);
}
