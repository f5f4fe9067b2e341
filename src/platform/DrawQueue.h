#pragma once
// The batcher. Each frame, per camera: Begin, Submit shapes in world space (each is culled against the
// camera at once), then Flush, which sorts what is left by sorting layer, order and depth, merges
// neighbours that share material, texture and mask use into one draw, and draws into whatever target
// is bound. Masks are drawn first and hold for the whole flush. Needs a current GpuContext.
//
// Steady state allocates nothing: the queue keeps its storage between frames.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/CameraView.h"
#include "platform/DrawVertex.h"
#include "platform/Enum.h"
#include "platform/Material.h"

class Texture;

ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// Back to front: lower layer rank, then lower order, then larger depth (z, further from the camera)
/// draws first. Renderers in a sorting group share the group's layer, order and depth, and sort among
/// themselves by the inner fields. Equal keys keep the order of submission.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
    int innerLayer = 0;
    int innerOrder = 0;
    float innerDepth = 0;
};

struct DrawState {
    const Material* material = nullptr;  // nullptr: plain unlit
    const Texture* texture = nullptr;    // nullptr: the material's "_MainTex", else white
    SortKey key;
    MaskInteraction mask = MaskInteraction::None;
    Color color = Colors::White;  // multiplied into the vertex colours, as is the material's "_Color"
    // The renderer's own values; when empty the material's "_Cutoff" and "_Hue" hold.
    std::optional<float> cutoff;
    std::optional<float> hue;
};

struct DrawStats {
    int submitted = 0;
    int culled = 0;
    int drawCalls = 0;
    int vertices = 0;
    /// Seconds of CPU the last Flush spent sorting and batching before handing anything to GL.
    double prepareSeconds = 0;
};

class DrawQueue {
public:
    DrawQueue();
    ~DrawQueue();
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    /// Starts a camera's pass: sets the viewport to the camera's pixel rect and the ambient colour that
    /// lit materials are multiplied by. Clears the statistics.
    void Begin(const CameraView& camera, Color ambient = Colors::White);
    /// Clears colour and stencil inside the camera's viewport.
    void Clear(Color background);

    /// Copies the shape in. False when it is culled or empty. Indices are into `vertices`.
    bool Submit(const DrawState& state, std::span<const DrawVertex> vertices,
                std::span<const uint32_t> indices);
    bool Submit(const DrawState& state, const Geometry& geometry) {
        return Submit(state, geometry.vertices, geometry.indices);
    }
    /// The same with the shape's bounds (Geometry::ComputeBounds) given, for a shape that keeps them
    /// from frame to frame instead of having its vertices looked over again.
    bool Submit(const DrawState& state, const Geometry& geometry, const Bounds& bounds);
    /// For a shape whose bounds are known before its draw state is made: true, counted as submitted
    /// and culled, when they are out of view, so the caller need not make the state; false otherwise,
    /// counting nothing, and the shape goes to Submit as usual.
    bool Culled(const Bounds& bounds);
    /// A mask shape: texels of `texture` whose alpha reaches `alphaCutoff` mark the stencil.
    bool SubmitMask(const Texture* texture, const Geometry& geometry, float alphaCutoff = 0.2f);

    void Flush();
    const DrawStats& Stats() const { return _stats; }
    /// Builds one shader variant this queue has not built yet, ahead of the frame that first needs it,
    /// and draws a triangle of no area with it in each blend mode, so that the driver makes its code
    /// for that state too. False once every variant is built. Call between frames, a few frames apart.
    bool WarmUp();

private:
    /// Culls the shape by its bounds and copies it in.
    bool Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
             const Bounds& bounds);
    struct Inside;
    std::unique_ptr<Inside> _in;
    DrawStats _stats;
};
