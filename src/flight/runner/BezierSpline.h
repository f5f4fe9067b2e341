#pragma once
// A chain of cubic curves in the object's own space: 3k + 1 points for k curves, neighbours sharing
// their end point. t runs from 0 to 1 over the whole chain; results are in world space.
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/SceneComponent.h"

/// How the authoring tools keep the handles on both sides of a joint related; evaluation ignores it.
ENUM(BezierControlPointMode, Free, Aligned, Mirrored)

class BezierSpline : public SceneComponent {
public:
    static void Describe(Type<BezierSpline>& type);

    int CurveCount() const;
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    Vec3 GetPoint(float t) const;
    /// The first derivative, as a world vector.
    Vec3 GetVelocity(float t) const;
    /// GetVelocity normalised; zero where the curve stands still.
    Vec3 GetDirection(float t) const;

    std::vector<Vec3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;

private:
    /// The curve that t falls on (first point's index) and t within it; -1 with under 4 points.
    int Select(float& t) const;
};
