#pragma once
// One camera's drawing in one frame, as renderers see it.
#include "platform/CameraView.h"
#include "platform/DrawQueue.h"
#include "platform/DrawVertex.h"

class RenderPass {
public:
    DrawQueue& queue;
    const CameraView& view;
    /// Scratch for building shapes; cleared by whoever uses it.
    Geometry& scratch;

    /// Rank of a sorting layer from the project's list; unknown names rank as "Default".
    int LayerRank(std::string_view name) const;
};
