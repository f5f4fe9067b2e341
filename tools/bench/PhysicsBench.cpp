// The cost of one physics step in a level-sized world: a long terrain line, many pickup triggers, some
// loose rubble and a flying pip casting its eight rays.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace {
void StepOfALevel(benchmark::State& state) {
    PhysicsWorld world;
    std::vector<Vec2> hills;
    for (int i = 0; i < 500; ++i) hills.push_back({i * 4.0f, 10 * std::sin(i * 0.1f)});
    world.CreateCollider(world.CreateBody(BodyKind::Static), ChainOutline{hills});
    int triggers = static_cast<int>(state.range(0));
    for (int i = 0; i < triggers; ++i) {
        PhysicsBody& flower = world.CreateBody(BodyKind::Kinematic, {i * 2000.0f / triggers, 25});
        world.CreateCollider(flower, CircleOutline{0.8f}).SetTrigger(true);  // apart from each other
    }
    for (int i = 0; i < 20; ++i)
        world.CreateCollider(world.CreateBody(BodyKind::Dynamic, {100.0f + i * 3, 40}), BoxOutline{{2, 2}});
    PhysicsBody& pip = world.CreateBody(BodyKind::Dynamic, {0, 25});
    world.CreateCollider(pip, CircleOutline{2}).SetLayer(5);
    pip.SetGravityScale(0);
    const Vec2 rays[8] = {{0, 1}, {1, 1}, {1, 0}, {-1, 1}, {-1, 0}, {-1, -1}, {1, -1}, {0, -1}};
    int hits = 0;
    for (auto _ : state) {
        pip.SetVelocity({60, 0});
        for (Vec2 d : rays) hits += world.RayCast(pip.Position(), d, 27, ~(1u << 5)).has_value();
        world.Step(nullptr);
        if (pip.Position().x > 1900) pip.SetPosition({0, 25});
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel(std::to_string(triggers) + " triggers");
}
BENCHMARK(StepOfALevel)->Arg(100)->Arg(1000);
}  // namespace
