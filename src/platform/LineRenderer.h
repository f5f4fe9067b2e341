/*
 * Keeps a line's points and style in public fields that content or code can set, and overrides
 * BuildShape to supply the geometry for them.
 */
#pragma once
// A polyline drawn as a ribbon; see LineShape. The texture comes from the material's "_MainTex".
#include <span>
#include <vector>

#include "platform/LineShape.h"
#include "platform/Renderer.h"

class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type) {
        type.Base<Renderer>();
        type.FIELD(positions).FIELD(useWorldSpace).FIELD(loop).FIELD(startWidth).FIELD(endWidth);
        type.FIELD(startColor).FIELD(endColor).FIELD(textureMode);
    }

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Colors::White;
    Color endColor = Colors::White;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    int PositionCount() const { return int(positions.size()); }
    // Replaces the whole list and its count. The span must not view `positions` itself, as
    // vector::assign forbids a source inside its own storage.
    void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }
    /// Throws std::out_of_range past the end.
    void SetPosition(int index, Vec3 point) { positions.at(size_t(index)) = point; }
    // Negative indices throw std::out_of_range too: -1 converts to the largest size_t, which at()
    // rejects.
    Vec3 GetPosition(int index) const { return positions.at(size_t(index)); }

    void BuildShape(Geometry& out) const override;
};
