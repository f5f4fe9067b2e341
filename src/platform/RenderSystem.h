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

private:
    struct Inside;
    std::unique_ptr<Inside> _in;
    int _lastDrawCalls = 0;
    int _frameDrawCalls = 0;
};

/// Registers the drawing components, records and asset loaders.
void RegisterRenderTypes();
/// Adds the render system to the app.
void InstallRenderSystem(App& app);
