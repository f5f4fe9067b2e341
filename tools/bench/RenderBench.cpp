// The drawing engine under a busy frame: 2,000 sprites from one atlas page and 2,000 particles.
// Reports our CPU time per frame, the draw calls (at most 4) and the allocations of a steady frame
// (none). Run: SDL_VIDEODRIVER=offscreen build/quiverdale-bench --benchmark_filter=BusyFrame
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/Camera.h"
#include "platform/CameraView.h"
#include "platform/DrawQueue.h"
#include "platform/GpuContext.h"
#include "platform/Material.h"
#include "platform/ParticleEmitter.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderSystem.h"
#include "platform/RenderTarget.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteShape.h"

namespace {
constexpr int kSprites = 2000;
constexpr int kParticles = 2000;

// The rects must stay inside the 256 by 256 page that both callers of Parse pass with this text;
// the furthest reach is x 160 (mote) and y 128 (rock).
constexpr const char* kIndex = R"(
pixelsPerUnit: 10
sprites:
  - {name: leaf, rect: [0, 0, 64, 64]}
  - {name: flower, rect: [64, 0, 64, 64]}
  - {name: rock, rect: [0, 64, 128, 64], border: [16, 16, 16, 16]}
  - {name: mote, rect: [128, 0, 32, 32]}
)";

// The busy frame drawn straight through the draw queue, with no app or scene around it. Members
// are destroyed in reverse order, so gpu stands first to outlive the target, the queue and the
// atlas. The materials, camera and scratch geometry are constructed before the constructor's body
// runs, thus before there is a GpuContext.
struct Busy {
    // All that one sprite needs to be built and submitted, worked out once so that a frame only
    // reads it. The sprite pointer comes from the atlas, which has to stay alive as long.
    struct Placed {
        const Sprite* sprite;
        SpriteLayout layout;
        Mat4 world;
        SortKey key;
    };

    std::unique_ptr<GpuContext> gpu;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<DrawQueue> queue;
    std::unique_ptr<AtlasPage> atlas;
    Material lit{"SpriteLit", MaterialKind::Lit};
    Material glow{"SpriteAdditive", MaterialKind::Additive};
    std::vector<Placed> sprites;
    std::unique_ptr<ParticleEmitter> particles;
    CameraView camera;
    // One buffer shared by all the sprites and the particles. It is cleared for the next shape
    // right after Submit, so Submit must be done with it on return.
    Geometry scratch;

    Busy() {
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before the GpuContext is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        gpu = std::make_unique<GpuContext>(GpuContext::Options{.width = 1280, .height = 720});
        target = std::make_unique<RenderTarget>(1280, 720);
        queue = std::make_unique<DrawQueue>();
        atlas = AtlasPage::Parse(kIndex, PixelImage(256, 256, 4), "bench");
        camera.position = {0, 0, -100};
        camera.screenSize = {1280, 720};
        // A fixed seed, so every run draws the same scene and its figures can be compared.
        uint32_t r = 12345;
        auto random = [&] {
            // The multiplication wraps at 32 bits, as unsigned arithmetic may. Dropping the low 8
            // bits leaves 24, which a float holds exactly, so the result is at least 0 and below
            // 1.
            r = r * 1664525u + 1013904223u;
            return float(r >> 8) / float(1 << 24);
        };
        const char* names[] = {"leaf", "flower", "rock"};
        for (int i = 0; i < kSprites; ++i) {
            Placed p;
            p.sprite = atlas->Find(names[i % 3]);
            // Every third sprite is the rock, the only one with a border, and is drawn sliced.
            p.layout.mode = i % 3 == 2 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
            p.layout.size = {12, 6};
            Vec3 at{random() * 200 - 100, random() * 110 - 55, random() * 40};
            p.world = glm::translate(Mat4(1), at);
            // Layers come out as 0 to 2 and orders as 0 to 19. Braces evaluate from left to right,
            // so the random numbers are always drawn in the same order.
            p.key = {.layer = int(random() * 3), .order = int(random() * 20), .depth = at.z};
            sprites.push_back(p);
        }
        ParticleSettings s;
        s.maxParticles = kParticles;
        s.startLifetime = 2;
        // 1100 particles a second living 2 s would make 2200, more than the 2000 allowed, so the
        // emitter stays at its limit.
        s.rateOverTime = kParticles / 2.0f + 100;
        s.startSpeed = {2, 8};
        s.spreadAngle = 180;
        s.shapeRadius = 40;
        s.sizeOverLifetime = {1, 0.2f};
        s.colorAtDeath = {1, 1, 1, 0};
        particles = std::make_unique<ParticleEmitter>(s, 7);
        particles->Play();
        // 200 steps of 0.02 s are 4 s, while the limit is reached after about 1.8 s.
        for (int i = 0; i < 200; ++i) particles->Update(0.02f, Mat4(1));  // full before timing
    }

    // Without the flush the frame's shapes stay in the queue, and the next call goes straight on
    // to Begin.
    void Frame(bool flush = true) {
        target->Bind();
        queue->Begin(camera, Color{0.9f, 0.85f, 1.0f, 1});
        queue->Clear({0.5f, 0.7f, 0.9f, 1});
        for (const auto& p : sprites) {
            scratch.Clear();
            SpriteShape::Build(*p.sprite, p.layout, p.world, scratch);
            queue->Submit({.material = &lit, .texture = p.sprite->texture, .key = p.key}, scratch);
        }
        particles->Update(1.0f / 60, Mat4(1));
        scratch.Clear();
        particles->Build(atlas->Find("mote"), scratch);
        // Layer 5 lies outside the sprites' 0 to 2, so the particles never share a layer with
        // them.
        queue->Submit({.material = &glow, .texture = &atlas->PageTexture(), .key = {.layer = 5}}, scratch);
        if (flush) queue->Flush();
    }
};

void BusyFrame(benchmark::State& state) {
    Busy scene;
    for (int i = 0; i < 5; ++i) scene.Frame();  // let every buffer reach its size
    long before = static_cast<long>(AllocationCounter::Count());
    for (auto _ : state) scene.Frame();
    // An average over the whole run, so even one allocation among thousands of frames leaves it
    // above zero and fails the check below. The max keeps the divisor from being zero.
    double perFrame = double(static_cast<long>(AllocationCounter::Count()) - before) /
                      double(std::max<int64_t>(state.iterations(), 1));
    const DrawStats& stats = scene.queue->Stats();
    state.counters["draws"] = stats.drawCalls;
    state.counters["particles"] = scene.particles->Count();
    state.counters["allocs_per_frame"] = perFrame;
    if (stats.drawCalls > 4) state.SkipWithError("more than 4 draw calls");
    if (perFrame > 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

// The same frame without the flush: building, culling and queueing alone, no driver work.
void BusyFrameBuildOnly(benchmark::State& state) {
    // The five warm-up frames do flush, so the buffers have grown before the timed frames leave
    // that step out.
    Busy scene;
    for (int i = 0; i < 5; ++i) scene.Frame();
    for (auto _ : state) scene.Frame(false);
    // Hands over what the last timed frame queued, outside the timing.
    scene.queue->Flush();
}
BENCHMARK(BusyFrameBuildOnly)->Unit(benchmark::kMillisecond);
// The same load through the scene: 2,000 sprite renderers and a particle system of 2,000, drawn by the
// render system inside whole app frames. Reports the frame's draws and allocations.
void SceneFrameWithRenderers(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Made before the app and, as an earlier local, destroyed after it.
    GpuContext gpu(GpuContext::Options{.width = 1280, .height = 720});
    auto atlas = AtlasPage::Parse(kIndex, PixelImage(256, 256, 4), "bench");
    auto clock = std::make_shared<ManualClock>();
    AppOptions options;
    options.clock = clock;
    options.seed = 1;
    options.graphics = true;
    App app(options);
    ::Scene* scene = Scenes::Create("Bench");
    SceneObject* eye = scene->CreateObject("Camera");
    eye->SetPosition({0, 0, -100});
    eye->AddComponent<Camera>();
    // The same generator as in Busy but not the same picture: a sprite takes four numbers here and
    // five there, so only the first one lands in the same place.
    uint32_t r = 12345;
    auto random = [&] {
        r = r * 1664525u + 1013904223u;
        return float(r >> 8) / float(1 << 24);
    };
    const char* names[] = {"leaf", "flower", "rock"};
    for (int i = 0; i < kSprites; ++i) {
        SceneObject* o = scene->CreateObject("Sprite");
        o->SetPosition({random() * 200 - 100, random() * 110 - 55, random() * 40});
        auto* s = o->AddComponent<SpriteRenderer>();
        // Find gives a pointer to const, while the component's field takes a plain one.
        s->sprite = const_cast<Sprite*>(atlas->Find(names[i % 3]));
        s->sortingOrder = int(random() * 20);
    }
    auto* sparks = scene->CreateObject("Sparks")->AddComponent<ParticleSystem>();
    sparks->maxParticles = kParticles;
    sparks->startLifetime = 2;
    sparks->rateOverTime = kParticles / 2.0f + 100;
    sparks->shapeRadius = 40;
    sparks->sprite = const_cast<Sprite*>(atlas->Find("mote"));
    sparks->Play();
    // 150 frames are 2.5 s, longer than the 1.8 s the particles need to reach their limit.
    for (int i = 0; i < 150; ++i) {
        clock->Advance(1.0 / 60);
        app.Frame();
    }
    long before = static_cast<long>(AllocationCounter::Count());
    double ours = 0;
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        app.Frame();
        ours += RenderSystem::Current()->LastOwnSeconds();
    }
    // Read before the counters below, whose map allocates.
    double perFrame = double(static_cast<long>(AllocationCounter::Count()) - before) /
                      double(std::max<int64_t>(state.iterations(), 1));
    // The draws and allocations are only reported here; unlike BusyFrame, no limit on them fails
    // the run.
    state.counters["draws"] = RenderSystem::Current()->LastDrawCalls();
    state.counters["particles"] = sparks->ParticleCount();
    state.counters["allocs_per_frame"] = perFrame;
    // Our own part of the draw, up to handing vertex data to GL; the rest of the frame is the driver.
    state.counters["ours_ms"] = ours * 1000 / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(SceneFrameWithRenderers)->Unit(benchmark::kMillisecond);
}  // namespace
