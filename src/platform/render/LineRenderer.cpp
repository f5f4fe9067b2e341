/*
 * Passes the components' fields on to the shape code: a line is built straight from its points, a
 * trail from what Advance has gathered.
 */
#include "platform/LineRenderer.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"

void LineRenderer::BuildShape(Geometry& out) const {
    LineStyle style{startWidth, endWidth, startColor, endColor, textureMode, useWorldSpace, loop};
    LineShape::Build(positions, style, Object().WorldMatrix(), out);
}

void TrailRenderer::Advance(float) {
    TrailSettings& s = _trail.settings;
    // Copied on each call, so a changed field takes effect at the next Advance.
    s.time = time;
    s.minVertexDistance = minVertexDistance;
    s.emitting = emitting;
    s.style = {startWidth, endWidth, startColor, endColor, textureMode, true, false};
    _trail.Update(Object().Position(), float(Time::time));
}

void TrailRenderer::BuildShape(Geometry& out) const { _trail.Build(out); }
