#pragma once
// Draws the open scenes each frame: every active camera in order of depth, each with every active
// renderer on a layer it sees. Also moves particles and trails on during the animation stage. Draws
// only when the app has a GL context and drawing is enabled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/DrawQueue.h"

class Camera;
class Scene;
class SceneObject;

class RenderSystem : public AppSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// The system of the current app, or null.
    static RenderSystem* Current();

    void Animate() override;
    void Draw() override;
    /// After a drawn frame: some seconds after each change of the open scenes, gives back the GPU
    /// copies of the textures read from files that were not drawn since, as a level left behind
    /// leaves its art; and a few drawn frames after Covered, those not drawn since that.
    void EndFrame() override;
    /// Seconds, and drawn frames, after a change of the open scenes before that: both must pass, so
    /// that a texture has been drawn if it is still wanted, however few of the frames are drawn.
    static constexpr double kReleaseAfterSeconds = 3;
    static constexpr uint64_t kReleaseAfterFrames = 10;
    /// Drawn frames after Covered before its release.
    static constexpr uint64_t kReleaseCoveredAfterFrames = 3;
    /// For a screen that now covers the whole picture (a loading screen) over objects that no longer
    /// draw: what is not drawn in the next few drawn frames, and is not wanted, is given back then,
    /// without the seconds that follow a change of the open scenes; what comes next must have wanted
    /// its art first (Texture::Want, WantArtUnder), or it is read twice.
    void Covered();
    /// Seconds of a frame that prepared textures may spend going up.
    static constexpr double kUploadSeconds = 0.006;
    /// Wants (Texture::Want) the textures of every sprite and canvas image under `root`, inactive ones
    /// included: for screens that will show a while from now. Does nothing where nothing is drawn or
    /// art is not read ahead.
    static void WantArtUnder(const SceneObject& root);
    /// For a screen that has just closed (the loading screen): the textures of every sprite and canvas
    /// image under `root`, inactive ones included, that nothing draws over the next seconds and drawn
    /// frames (kReleaseAfterSeconds, kReleaseAfterFrames) are given back then, and read again when next
    /// drawn; wanted ones stay. Without it they would stay until the open scenes next change. Does
    /// nothing where nothing is drawn or art is not read ahead.
    static void LetGoOfArtUnder(const SceneObject& root);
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
    bool _drawn = false;         // this frame was drawn
    std::string _openScenes;     // as at the last drawn frame
    std::string _openScenesNow;  // this frame's, built in place
    std::vector<Scene*> _sceneList;
    bool _warm = false;  // every shader built
};

/// Registers the drawing components, records and asset loaders.
void RegisterRenderTypes();
/// Adds the render system to the app.
void InstallRenderSystem(App& app);
