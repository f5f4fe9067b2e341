/*
 * Evaluates the chain in two steps: Select turns the overall t into a curve's first point and a
 * local t, then the four points from there are blended and taken to world space.
 */
#include "flight/runner/BezierSpline.h"

#include <algorithm>

#include "platform/SceneObject.h"

void BezierSpline::Describe(Type<BezierSpline>& type) {
    type.FIELD(points).FIELD(modes).FIELD(loop).ACTION(CurveCount).ACTION(Loop).ACTION(GetPoint);
    type.ACTION(GetVelocity).ACTION(GetDirection);
}

int BezierSpline::CurveCount() const { return (static_cast<int>(points.size()) - 1) / 3; }

int BezierSpline::Select(float& t) const {
    if (points.size() < 4) return -1;
    int i = 0;
    if (t >= 1) {
        t = 1;
        // With 7 points this is index 3 at local t 1; the branch below would reach index 6 and
        // read past the end.
        i = static_cast<int>(points.size()) - 4;
    } else {
        // With 2 curves, 0.75 becomes 1.5: curve 1, so first point 3, at local t 0.5.
        t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
        i = static_cast<int>(t);
        t -= static_cast<float>(i);
        i *= 3;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    return i;
}

Vec3 BezierSpline::GetPoint(float t) const {
    int i = Select(t);
    if (i < 0) return points.empty() ? Position() : Object().TransformPoint(points.front());
    const float u = 1 - t;
    Vec3 p = u * u * u * points[i] + 3 * u * u * t * points[i + 1] + 3 * u * t * t * points[i + 2] +
             t * t * t * points[i + 3];
    return Object().TransformPoint(p);
}

Vec3 BezierSpline::GetVelocity(float t) const {
    int i = Select(t);
    if (i < 0) return Vec3(0);
    const float u = 1 - t;
    Vec3 d = 3 * u * u * (points[i + 1] - points[i]) + 6 * u * t * (points[i + 2] - points[i + 1]) +
             3 * t * t * (points[i + 3] - points[i + 2]);
    // Subtracting the position removes the offset that TransformPoint adds, leaving a vector.
    return Object().TransformPoint(d) - Position();
}

Vec3 BezierSpline::GetDirection(float t) const {
    Vec3 v = GetVelocity(t);
    float length = glm::length(v);
    return length > 0 ? v / length : Vec3(0);
}
