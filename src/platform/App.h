#pragma once
// The app: one frame loop over the open scenes and the platform's systems. Clock, random seed and
// input are given to it, and making an App resets every declared static, so the same seed and input
// give the same run with or without a window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Math.h"
#include "platform/Type.h"

/// One part of the platform with work in the frame (physics, tweens, drawing, sound, saving ...).
/// Each hook runs at its place in the frame; see App::Frame.
class AppSystem {
public:
    virtual ~AppSystem() = default;
    /// After input, before scene loads finish.
    virtual void BeginFrame() {}
    /// One physics step of Time::fixedDeltaTime: after OnPhysicsStep, before routines waiting for it.
    virtual void PhysicsStep() {}
    /// After all physics steps of the frame.
    virtual void AfterPhysics() {}
    /// Tweens, timelines, animators, rigs; after routines and delayed calls.
    virtual void Animate() {}
    virtual void UpdateCameras() {}
    virtual void Draw() {}
    /// After end-of-frame routines and destruction.
    virtual void EndFrame() {}
    virtual void AppPaused(bool) {}
    virtual void Quit() {}
};

struct AppOptions {
    std::shared_ptr<Clock> clock;  // the system clock when empty
    uint64_t seed = 0;             // 0: from the clock
    std::string saveDir;           // the user's data folder when empty
    std::string startScene;        // the content's boot scene when empty
    int width = 1280, height = 720;
    bool android = false;
    bool dev = false;
    /// Whether a GL ES context is current; without one nothing is drawn.
    bool graphics = false;
    /// Whether the art a loading scene names is read and sent up ahead of its first draw. The driver,
    /// which draws only for its pictures, turns it off: its art is read when a picture first needs it.
    bool readArtAhead = true;
    /// Registers the game's types; called once per App after the platform's own.
    std::function<void()> registerTypes;
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static bool Exists();

    /// Opens the start scene. Content errors are thrown as ContentError.
    void Start();
    /// One frame: input; finished scene loads; OnStart; physics steps (OnPhysicsStep, the solver,
    /// contacts, routines waiting for a step); OnFrame; routines and delayed calls; tweens, timelines,
    /// animators, rigs; OnAfterFrame; cameras; drawing; end-of-frame routines; destruction; save flush.
    void Frame();
    /// Quits in the ordinary way: OnAppQuit, saves, scenes closed.
    void Shutdown();
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Resize(int width, int height);

    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    /// The app was moved to the background (the activity on a phone; the host minimises the window).
    bool BackgroundRequested();
    Clock& GetClock() { return *_options.clock; }
    const AppOptions& Options() const { return _options; }

    void AddSystem(std::unique_ptr<AppSystem> system);
    template <class S>
    S* System() {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    /// Set by the host: whether frames should be drawn now (the driver draws only for pictures).
    bool drawEnabled = true;
    /// Draws the coming frame even while drawEnabled is off: a screen capture needs its picture.
    void RequestDraw() { _drawRequested = true; }

private:
    AppOptions _options;
    std::vector<std::unique_ptr<AppSystem>> _systems;
    double _lastNow = 0;
    double _physicsDebt = 0;
    bool _quitRequested = false;
    bool _drawRequested = false;
    bool _started = false;
    bool _shutDown = false;
    bool _background = false;

    friend struct Application;
};

/// What game code asks of the app.
struct Application {
    static void Describe(Type<Application>& type);
    static inline int targetFrameRate = 60;
    static inline bool isAndroid = false;
    static inline bool devMode = false;
    static inline std::string version = QD_VERSION;
    static void Quit();
    /// Moves the app to the background, as the phone's back gesture would.
    static void MoveToBackground();
};

/// The screen in pixels, and its changes.
struct Screen {
    static void Describe(Type<Screen>& type);
    static inline int width = 1280;
    static inline int height = 720;
    static inline bool fullScreen = false;
    /// Asks the host for a new window size; applied at the next frame.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static inline bool resolutionRequested = false;
};
