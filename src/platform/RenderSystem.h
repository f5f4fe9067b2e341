#pragma once
// Draws the open scenes each frame: every active camera in order of depth, each with every active
// renderer on a layer it sees. Also moves particles and trails on during the animation stage. Draws
// only when the app has a GL context and drawing is enabled.
#include <memory>

#include "platform/App.h"
#include "platform/DrawQueue.h"

class Camera;

class RenderSystem : public AppSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// The system of the current app, or null.
    static RenderSystem* Current();

    void Animate() override;
    void Draw() override;
    /// Draws one camera now.
    void DrawCamera(Camera& camera);

    /// Draw calls of the last frame drawn.
    int LastDrawCalls() const { return _lastDrawCalls; }
    /// Seconds of our own CPU work in the last frame drawn, up to handing vertex data to GL: the
    /// renderers' submissions and the queue's sorting and batching, over all cameras. For benchmarks.
    double LastOwnSeconds() const { return _lastOwnSeconds; }

private:
    struct Inside;
    std::unique_ptr<Inside> _in;
    int _lastDrawCalls = 0;
    int _frameDrawCalls = 0;
    double _lastOwnSeconds = 0;
    double _frameOwnSeconds = 0;
};

/// Registers the drawing components, records and asset loaders.
void RegisterRenderTypes();
/// Adds the render system to the app.
void InstallRenderSystem(App& app);
