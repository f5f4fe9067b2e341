/*
 * Puts a TrailPath into the scene as a renderer: content sets the described fields here, while the
 * dropped points stay in the private path, which Clear and PointCount reach directly.
 */
#pragma once
// The ribbon its object leaves behind as it moves; see TrailPath.
#include "platform/Renderer.h"
#include "platform/TrailPath.h"

class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type) {
        type.Base<Renderer>();
        type.FIELD(time).FIELD(minVertexDistance).FIELD(emitting).FIELD(startWidth).FIELD(endWidth);
        type.FIELD(startColor).FIELD(endColor).FIELD(textureMode).ACTION(Clear);
    }

    float time = 1;  // seconds a point lasts
    float minVertexDistance = 0.5f;
    bool emitting = true;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Colors::White;
    // White at zero alpha; with endWidth 0, a default trail narrows and fades out at its tail.
    Color endColor = {1, 1, 1, 0};
    LineTextureMode textureMode = LineTextureMode::Stretch;

    void Clear() { _trail.Clear(); }
    size_t PointCount() const { return _trail.PointCount(); }

    void BuildShape(Geometry& out) const override;
    void Advance(float seconds) override;

private:
    TrailPath _trail;
};
