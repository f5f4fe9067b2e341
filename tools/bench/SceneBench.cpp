// The cost of a frame against the number of components that have no frame callback: it should not
// grow with them.
#include <benchmark/benchmark.h>

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneComponent.h"

namespace {
class Quiet : public SceneComponent {
public:
    static void Describe(Type<Quiet>& type) { type.FIELD(value); }
    int value = 0;
};

class Busy : public SceneComponent {
public:
    static void Describe(Type<Busy>&) {}
    int frames = 0;

private:
    void OnFrame() override { ++frames; }
};

void FrameWithQuietComponents(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    AppOptions options;
    options.clock = clock;
    options.seed = 1;
    options.registerTypes = [] {
        RegisterComponent<Quiet>("Quiet");
        RegisterComponent<Busy>("Busy");
    };
    App app(options);
    SceneObject* root = Scenes::Create("Bench")->CreateObject("Root");
    root->AddComponent<Busy>();
    for (int i = 0; i < state.range(0); ++i) root->CreateChild("Q")->AddComponent<Quiet>();
    clock->Advance(0.02);
    app.Frame();  // the first visit finds out which types use the callbacks
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        app.Frame();
    }
    state.SetLabel(std::to_string(state.range(0)) + " quiet components");
}
BENCHMARK(FrameWithQuietComponents)->Arg(0)->Arg(10000);
}  // namespace

BENCHMARK_MAIN();
