/*
 * Runs the game loop: one App owns the systems, while the scene world sits beside it in a
 * file-level pointer. Frame advances the clocks, then takes input, finished loads, physics steps,
 * component callbacks, routines, cameras, drawing and cleanup in a fixed order that the game's
 * code can rely on. Pause, focus and quit notices go to the components through ForEachComponent,
 * and pause and quit then reach the systems too. The constructor must have run before Current() is
 * used, and Shutdown runs once, at the latest from the destructor.
 */
#include "platform/App.h"

#include <cmath>

#include "platform/Binding.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Project.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/scene/PlatformTypes.h"
#include "platform/scene/RecycledBlocks.h"
#include "platform/scene/Registrations.h"
#include "platform/scene/SceneWorld.h"

namespace {
App* g_app = nullptr;
constexpr double kLongestFrame = 0.1;  // a stalled frame counts as this much at most

// Ids are gathered before the first visit because a callback may destroy or create objects while
// the trees would still be walked. A component destroyed by an earlier visit no longer resolves
// and is skipped, one made meanwhile is not visited, and whether it is active is judged only when
// its turn comes.
void ForEachComponent(const std::function<void(SceneComponent*)>& visit) {
    std::vector<RefId> ids;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        for (const auto& c : o.Components()) ids.push_back(c->Id());
        for (const auto& child : o.Children()) walk(*child);
    };
    for (Scene* s : Scenes::Open())
        for (const auto& r : s->Roots()) walk(*r);
    for (RefId id : ids)
        if (auto* c = static_cast<SceneComponent*>(Referable::Resolve(id)); c && c->IsActive()) visit(c);
}
}  // namespace

// The app callbacks are the component's own business; this friend reaches them.
class ComponentCallbacks {
public:
    static void Pause(SceneComponent* c, bool paused) { c->OnAppPause(paused); }
    static void Focus(SceneComponent* c, bool focused) { c->OnAppFocus(focused); }
    static void Quit(SceneComponent* c) { c->OnAppQuit(); }
};

namespace {
std::unique_ptr<SceneWorld> g_world;
}

App::App(AppOptions options) : _options(std::move(options)) {
    if (g_app) throw std::logic_error("only one app at a time");
    // Set before the rest of the setup, so that code called from this constructor can already
    // reach App::Current().
    g_app = this;
    if (!_options.clock) _options.clock = std::make_shared<SystemClock>();
    SharedRecycledBlocks();  // stocked now, not at the first tween or routine
    RegisterPlatformTypes();
    ForgetPlacedRequirements();
    if (_options.registerTypes) _options.registerTypes();
    TypeRegistry::ResetStatics();
    Input::Reset();
    Log::ResetFaults();
    // A seed of 0 means none was given: the clock's time in microseconds is used, so 12.5 s seeds
    // with 12500000.
    Random::Seed(_options.seed ? _options.seed : static_cast<uint64_t>(_options.clock->Now() * 1e6));
    Application::isAndroid = _options.android;
    Application::devMode = _options.dev;
    Screen::width = _options.width;
    Screen::height = _options.height;
    ProjectSettings::Load(Resources::ContentRoot());
    Binding::Reset();
    g_world = std::make_unique<SceneWorld>();
    // Taken after the settings and the world are set up, so that work does not count toward the
    // first frame's delta.
    _lastNow = _options.clock->Now();
    InstallPlatformSystems(*this);
}

App::~App() {
    if (!_shutDown) Shutdown();
    // Systems go before the world and g_app is cleared last, so a system's destructor can still
    // use both.
    _systems.clear();
    g_world.reset();
    Resources::Clear();
    g_app = nullptr;
}

App& App::Current() {
    if (!g_app) throw std::logic_error("there is no app");
    return *g_app;
}

bool App::Exists() { return g_app != nullptr; }

void App::AddSystem(std::unique_ptr<AppSystem> system) { _systems.push_back(std::move(system)); }

void App::Start() {
    if (_started) return;
    _started = true;
    const ProjectSettings& project = ProjectSettings::Get();
    std::string scene = _options.startScene.empty() ? project.bootScene : _options.startScene;
    Scenes::Load(scene, SceneLoadMode::Replace);
}

void App::Frame() {
    SceneWorld& world = *g_world;
    double now = _options.clock->Now();
    // A clock that steps back counts as 0, and a stall of 0.5 s counts as 0.1 s; the rest of the
    // stall is dropped, not made up later.
    double dt = std::clamp(now - _lastNow, 0.0, kLongestFrame);
    _lastNow = now;

    Time::inPhysicsStep = false;
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::deltaTime = static_cast<float>(dt * Time::timeScale);
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;
    ++Time::frameCount;

    Input::BeginFrame(static_cast<float>(Time::unscaledTime));
    for (auto& s : _systems) s->BeginFrame();
    world.FinishLoads();
    world.RunStarts();

    float frameDelta = Time::deltaTime;
    // Physics runs in fixed steps paid from this balance. With a step of 0.02 s, a frame of 0.05 s
    // runs two steps and carries 0.01 s over; a time scale of 0 adds nothing. The small tolerance
    // keeps rounding from putting off a step that is just due.
    _physicsDebt += frameDelta;
    while (_physicsDebt >= Time::fixedDeltaTime - 1e-7) {
        _physicsDebt -= Time::fixedDeltaTime;
        // Within a step, deltaTime is the step's length, so the same callback code works in both
        // places; frameDelta restores it after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inPhysicsStep = true;
        world.RunCallback(ComponentCallback::PhysicsStep);
        for (auto& s : _systems) s->PhysicsStep();
        world.ResumeWaiting(RoutineWait::PhysicsStep);
        Time::inPhysicsStep = false;
    }
    Time::deltaTime = frameDelta;
    for (auto& s : _systems) s->AfterPhysics();

    world.RunCallback(ComponentCallback::Frame);
    world.ResumeFrameRoutines();
    world.RunDelayedCalls();
    for (auto& s : _systems) s->Animate();
    world.RunCallback(ComponentCallback::AfterFrame);
    for (auto& s : _systems) s->UpdateCameras();
    // A capture's request draws this one frame even where drawing is off; the systems read the flag.
    const bool drawWanted = drawEnabled;
    if (_drawRequested) drawEnabled = true;
    if (drawEnabled)
        for (auto& s : _systems) s->Draw();
    world.ResumeWaiting(RoutineWait::EndOfFrame);
    drawEnabled = drawWanted;
    _drawRequested = false;
    // Objects destroyed during the frame are removed only here, after drawing and the last
    // routines.
    world.DestroyPending();
    // Comes last because a system such as SaveSystem flushes here, and has to catch what was saved
    // earlier in the frame.
    for (auto& s : _systems) s->EndFrame();
}

void App::Shutdown() {
    if (_shutDown) return;
    // Set before any callback runs, so a callback that ends up here again returns at once.
    _shutDown = true;
    ForEachComponent(
        [](SceneComponent* c) { SceneWorld::Guard(c, "OnAppQuit", [c] { ComponentCallbacks::Quit(c); }); });
    for (auto& s : _systems) s->Quit();
    g_world->DestroyPending();
}

void App::SetPaused(bool paused) {
    ForEachComponent([paused](SceneComponent* c) {
        SceneWorld::Guard(c, "OnAppPause", [c, paused] { ComponentCallbacks::Pause(c, paused); });
    });
    // Told after the components, on resume as well as on pause; SaveSystem ignores the flag and
    // flushes both times.
    for (auto& s : _systems) s->AppPaused(paused);
}

void App::SetFocused(bool focused) {
    ForEachComponent([focused](SceneComponent* c) {
        SceneWorld::Guard(c, "OnAppFocus", [c, focused] { ComponentCallbacks::Focus(c, focused); });
    });
}

void App::Resize(int width, int height) {
    Screen::width = width;
    Screen::height = height;
}

// Reading the request clears it, so each MoveToBackground is reported once.
bool App::BackgroundRequested() { return std::exchange(_background, false); }

void Application::Describe(Type<Application>& type) {
    type.FIELD(targetFrameRate)
        .FIELD(isAndroid)
        .FIELD(devMode)
        .FIELD(version)
        .ACTION(Quit)
        .ACTION(MoveToBackground);
}
void Application::Quit() { App::Current().RequestQuit(); }
void Application::MoveToBackground() { App::Current()._background = true; }

void Screen::Describe(Type<Screen>& type) { type.FIELD(width).FIELD(height).FIELD(fullScreen); }
void Screen::SetResolution(int w, int h, bool full, int) {
    width = w;
    height = h;
    fullScreen = full;
    // App::Resize changes the size without raising this flag, which keeps a new size reported to
    // the app apart from one the game asked for.
    resolutionRequested = true;
}
