#pragma once
// What puts a world canvas into the cameras' passes: a renderer that the canvas adds to its own
// object, so that cameras cull, sort and draw the canvas with the world's sprites.
#include "platform/Renderer.h"

class WorldCanvasRenderer : public Renderer {
public:
    static void Describe(Type<WorldCanvasRenderer>& type) { type.Base<Renderer>(); }

    /// The canvas's outline in the world, for culling.
    void BuildShape(Geometry& out) const override;
    void Submit(RenderPass& pass) override;
};
