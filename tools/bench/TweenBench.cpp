// Frames of a thousand running tweens and sequences of every kind. A frame must not allocate: the
// benchmark fails when one does.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "platform/TweenAnimation.h"

namespace {
// Says yes for every id, so no tween can end because its target is gone.
bool Alive(uint64_t) { return true; }

void TweenFrames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenSystem system;
    // Both vectors get their full size at once, because the tweens keep pointers to their elements
    // and growth would move them.
    std::vector<float> values(count);
    std::vector<Vec3> points(count, Vec3(0));
    int updates = 0;
    for (int i = 0; i < count; ++i) {
        TweenTarget target{static_cast<uint64_t>(i + 1), &Alive};
        switch (i % 5) {
            case 0:
                // i % 7 spreads the durations from 0.5 to 1.1 s, so these loops don't all turn in
                // the same frame.
                Tween(target, &values[i]).To(1, 0.5f + i % 7 * 0.1f).Ease(Ease::InOutSine).Loop(Loop::Yoyo);
                break;
            case 1:
                Tween(target, &points[i]).Punch(Vec3(0.2f), 0.3f, 10, 1).Loop(Loop::Restart);
                break;
            case 2:
                // The callback holds a reference to the local counter, so the system may only be
                // updated while this function runs.
                Tween(target, &points[i]).Shake(0.4f, 1.0f).Loop(Loop::Restart).OnUpdate([&] { ++updates; });
                break;
            case 3:
                Tween(target, &points[i])
                    .Path({Vec3(5, 0, 0), Vec3(5, 5, 0), Vec3(0, 5, 0)}, 2, PathShape::Smooth)
                    .Loop(Loop::Yoyo);
                break;
            case 4: {
                // Mixes a value tween, a pause, a jump on a point and a callback, so one sequence
                // drives two different variables of the same target.
                Sequence seq;
                seq.Append(Tween(target, &values[i]).To(2, 0.2f))
                    .AppendInterval(0.1f)
                    .Append(Tween(target, &points[i]).Jump(Vec3(3, 0, 0), 2, 2, 0.5f))
                    .AppendCallback([&] { ++updates; });
                seq.Loop(Loop::Yoyo);
                break;
            }
        }
    }
    // Settle: the first loops take their start values and lay out their shakes and paths.
    for (int i = 0; i < 300; ++i) system.Update(1 / 60.0f, 1 / 60.0f);

    // Read after 300 frames, 5 s of tween time, so that creating the tweens and their first loops
    // don't count.
    const uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        system.Update(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(points.data());
    }
    // Taken before the counters are filled, since their map allocates.
    const uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["tweens"] = system.ActiveCount();
    // The count is for the whole run and not an average, so a single allocation in any timed frame
    // fails it.
    if (allocations > 0) state.SkipWithError("a frame of tweens allocated");
}
BENCHMARK(TweenFrames)->Arg(1000);
}  // namespace
