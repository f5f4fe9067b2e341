// A frame of a busy menu: a scrolling grid of buttons under a canvas group, laid out twice a frame,
// hit-tested under a held finger. A steady frame must not allocate.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/Input.h"
#include "platform/LayoutGroup.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"

namespace {
// The first argument is the number of buttons, the second whether the finger keeps moving while
// frames are timed.
void CanvasMenuFrames(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    AppOptions options;
    // Time moves only through Advance, so each frame sees the same 1/60 s however long it really
    // took.
    options.clock = clock;
    options.seed = 1;
    options.width = 1920;
    options.height = 1080;
    App app(options);
    SceneObject* root = Scenes::Create("Bench")->CreateObject("Menu");
    root->AddComponent<Canvas>();
    SceneObject* list = root->CreateChild("List");
    auto* view = list->AddComponent<LayoutRect>();
    view->size = {1200, 800};
    list->AddComponent<CanvasImage>();
    list->AddComponent<CanvasGroup>()->alpha = 0.9f;
    SceneObject* content = list->CreateChild("Content");
    auto* contentRect = content->AddComponent<LayoutRect>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->size = {0, 0};
    auto* grid = content->AddComponent<GridLayout>();
    // Six cells and their five gaps take 6 * 180 + 5 * 20 = 1180 units, just inside the list's
    // 1200.
    grid->cellSize = {180, 180};
    grid->cellSpacing = {20, 20};
    grid->fitContent = true;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* cell = content->CreateChild("Cell");
        cell->AddComponent<LayoutRect>();
        cell->AddComponent<CanvasImage>();
        cell->AddComponent<Button>();
        SceneObject* icon = cell->CreateChild("Icon");
        icon->AddComponent<LayoutRect>()->size = {120, 120};
        icon->AddComponent<CanvasImage>()->touchable = false;
    }
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->content = contentRect;

    // A finger held on the list, moving a little each frame.
    Input::Queue({InputEvent::Kind::FingerDown, 1, {960, 540}});
    float y = 540;
    for (int i = 0; i < 120; ++i) {
        // Sixty frames up and sixty back take y from 540 to 660 and return it to 540, where the
        // timed part starts.
        y += i < 60 ? 2.0f : -2.0f;
        Input::Queue({InputEvent::Kind::FingerMove, 1, {960, y}});
        clock->Advance(1.0 / 60);
        app.Frame();
    }
    // Read after the 120 settling frames, so that building the menu and its first layouts don't
    // count.
    const uint64_t before = AllocationCounter::Count();
    int frame = 0;
    for (auto _ : state) {
        // The direction turns every 60 frames: frames 0 to 59 add 2, frames 60 to 119 take it off
        // again. So y stays between 540 and 660 however many iterations run.
        y += (frame++ / 60) % 2 == 0 ? 2.0f : -2.0f;
        if (state.range(1)) Input::Queue({InputEvent::Kind::FingerMove, 1, {960, y}});
        clock->Advance(1.0 / 60);
        app.Frame();
    }
    // Read before the counters and the label are set, as their map and strings allocate.
    const uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel(std::to_string(state.range(0)) + " buttons");
    // With a moving finger the allocations are only reported; the benchmark fails on them only
    // when no input is queued.
    if (!state.range(1) && allocations > 0) state.SkipWithError("a steady frame of the canvas allocated");
}
BENCHMARK(CanvasMenuFrames)->Args({200, 0})->Args({200, 1});
}  // namespace
