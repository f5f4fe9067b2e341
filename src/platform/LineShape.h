#pragma once
// A polyline turned into a ribbon of triangles in the xy plane. Width and colour blend from start to
// end along the line's length. Stretch maps the texture once over the whole line; tile repeats it once
// per world unit of length (scale the material's "_MainTex" to change the rate, offset it to scroll).
#include <span>

#include "platform/DrawVertex.h"
#include "platform/Enum.h"
#include "platform/Math.h"

ENUM(LineTextureMode, Stretch, Tile)

struct LineStyle {
    float startWidth = 1;  // world units
    float endWidth = 1;
    Color startColor = Colors::White;
    Color endColor = Colors::White;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Points are in world space; otherwise they are local to the matrix given to Build.
    bool worldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
};

namespace LineShape {
/// Appends the ribbon. Repeated points are skipped; fewer than two distinct points draw nothing.
void Build(std::span<const Vec3> points, const LineStyle& style, const Mat4& local, Geometry& out);
/// Length of the polyline, world units (local units when not in world space).
float Length(std::span<const Vec3> points, bool loop = false);
}  // namespace LineShape
