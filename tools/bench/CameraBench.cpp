// App frames with the cameras busy: a rig following a moving target under a constant shake and
// one-offs, twenty camera triggers, and five virtual cameras with framing and noise blending on the
// main camera. Then the gesture recognizer alone on a finger that drags, lifts and taps (the app's
// touch queue is left out: it is measured with input). Steady frames must not allocate.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/CameraRig2D.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/VirtualCameraRig.h"
#include "platform/services/GestureRecognizer.h"

namespace {
void CameraFrames(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    AppOptions options;
    options.clock = clock;
    options.seed = 1;
    App app(options);
    ::Scene* scene = Scenes::Create("Bench");

    SceneObject* pip = scene->CreateObject("Pip");
    SceneObject* eye = scene->CreateObject("Camera");
    eye->SetPosition({0, 0, -100});
    eye->AddComponent<Camera>();
    auto* driver = eye->AddComponent<VirtualCameraDriver>();
    driver->defaultBlend.seconds = 0.5f;
    auto* rig = eye->AddComponent<CameraRig2D>();
    eye->AddComponent<CameraTransitions>();
    rig->useBounds = true;
    rig->boundsMin = {-500, -200};
    rig->boundsMax = {500, 200};
    rig->AddTarget(pip, 1, 1, 0.5f, {0, 5});
    ShakeSettings hum;
    hum.strength = {0.4f, 0.3f};
    hum.vibrato = 12;
    for (int i = 0; i < 20; ++i) {
        SceneObject* zone = scene->CreateObject("Zone");
        zone->SetPosition({i * 50.0f - 500, 0, 0});
        zone->AddComponent<CameraTrigger>()->exclusiveFraction = 0.25f;
    }
    VirtualCamera* cams[5];
    for (int i = 0; i < 5; ++i) {
        SceneObject* o = scene->CreateObject("Cam");
        cams[i] = o->AddComponent<VirtualCamera>();
        cams[i]->follow = pip;
        o->AddComponent<VirtualCameraFraming>()->cameraDistance = 80.0f + i * 10;
        o->AddComponent<VirtualCameraNoise>();
    }

    int frame = 0;
    auto step = [&] {
        ++frame;
        const float t = frame / 60.0f;
        pip->SetPosition({std::sin(t) * 300, std::cos(t * 0.7f) * 100, 0});
        // Every second another camera leads, so blends keep running.
        for (int i = 0; i < 5; ++i) cams[i]->priority = (i == (frame / 60) % 5) ? 20 : 1;
        if (frame % 90 == 0) rig->Shake("SmallExplosion");
        clock->Advance(1.0 / 60);
        app.Frame();
    };
    ShakePresets presets;
    presets.presets["SmallExplosion"] = ShakeSettings{};
    presets.presets["Hum"] = hum;
    rig->shakePresets = &presets;
    rig->ConstantShake("Hum");
    for (int i = 0; i < 300; ++i) step();

    const uint64_t before = AllocationCounter::Count();
    for (auto _ : state) step();
    const uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a frame of the cameras allocated");
}
BENCHMARK(CameraFrames)->Unit(benchmark::kMicrosecond);

void GestureFrames(benchmark::State& state) {
    GestureRecognizer recognizer;
    std::vector<Touch> touches;
    touches.reserve(2);
    int frame = 0;
    int gestures = 0;
    auto step = [&] {
        ++frame;
        // 30 frames of a drag, then a lift, then a quick tap with a second finger count.
        const int phase = frame % 36;
        touches.clear();
        Touch t;
        t.fingerId = 0;
        t.position = {100.0f + phase * 20, 300};
        if (phase < 31) {
            t.phase = phase == 0 ? TouchPhase::Began : phase == 30 ? TouchPhase::Ended : TouchPhase::Moved;
            touches.push_back(t);
        } else if (phase < 35) {
            t.phase = phase == 31   ? TouchPhase::Began
                      : phase == 34 ? TouchPhase::Ended
                                    : TouchPhase::Stationary;
            touches.push_back(t);
        }
        gestures += static_cast<int>(recognizer.Update(touches, frame / 60.0f, 720).size());
    };
    for (int i = 0; i < 100; ++i) step();
    const uint64_t before = AllocationCounter::Count();
    for (auto _ : state) step();
    const uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    benchmark::DoNotOptimize(gestures);
    if (allocations > 0) state.SkipWithError("a frame of gestures allocated");
}
BENCHMARK(GestureFrames);
}  // namespace
