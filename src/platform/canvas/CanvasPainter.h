#pragma once
// Draws laid-out canvases through the renderer's batcher: screen canvases over the whole window after
// the world, world canvases into the camera pass that shows them. Images and texts become triangles in
// canvas units; clipping rectangles of scroll views become scissor boxes, which end a batch.
#include <memory>

#include "platform/DrawQueue.h"
#include "platform/DrawVertex.h"
#include "platform/canvas/CanvasLayout.h"
#include "platform/canvas/ImageGeometry.h"

class Texture;
class RenderPass;

class CanvasPainter {
public:
    CanvasPainter();
    ~CanvasPainter();

    /// Draws every screen canvas of `layout` over the bound screen of `width` x `height` pixels.
    void DrawScreen(const CanvasLayout& layout, int width, int height);
    /// Submits the world canvas `pass` of `layout` to a camera's pass.
    void SubmitWorld(const CanvasLayout& layout, const CanvasPass& canvas, RenderPass& pass);

    /// Draw calls of the last DrawScreen.
    int DrawCalls() const { return _drawCalls; }
    /// Builds one more shader ahead of need (DrawQueue::WarmUp); false once all are built.
    bool WarmUp() { return !_queue || _queue->WarmUp(); }

private:
    /// Builds the item's shapes, mapped by `toWorld` from canvas units, and hands each to `submit`
    /// with `state` completed by its material and texture.
    template <class Map, class Submit>
    void SubmitItem(const CanvasItem& item, const Map& toWorld, DrawState state, const Submit& submit);

    std::unique_ptr<DrawQueue> _queue;
    Geometry _geometry;
    ImageMesh _mesh;
    int _drawCalls = 0;
};
