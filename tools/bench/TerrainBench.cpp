// The cost of building a level's terrain from its points: a cave loop two thousand units long with
// the meadow's pattern, edge and tufts. Built when a level loads or the points change, not per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/Sprite.h"
#include "platform/TerrainTheme.h"
#include "platform/Texture.h"
#include "platform/terrain/TerrainMesh.h"

namespace {
void BuildOfALevelCave(benchmark::State& state) {
    // A long room: a hilly floor out and a wavy ceiling back, 40 points each way.
    std::vector<Vec2> points;
    for (int i = 0; i <= 40; ++i) points.push_back({i * 50.0f, 12 * std::sin(i * 0.7f)});
    for (int i = 40; i >= 0; --i) points.push_back({i * 50.0f, 110 + 10 * std::sin(i * 1.3f)});
    Texture page;
    Sprite pattern, edge, grass, moss;
    for (Sprite* s : {&pattern, &edge, &grass, &moss}) {
        s->texture = &page;
        s->pixels = {0, 0, 40, 40};
    }
    TerrainTheme theme;
    theme.pattern = &pattern;
    theme.edge = &edge;
    theme.tufts = {TerrainTuft{.sprite = &grass, .density = 0.18f, .maxSlope = 28},
                   TerrainTuft{.sprite = &moss, .density = 0.08f, .minSlope = 155, .maxSlope = 180}};
    TerrainShape shape{.closed = true, .solid = TerrainSolid::Outside, .smoothness = int(state.range(0))};
    TerrainMesh mesh;
    for (auto _ : state) {
        mesh.Build(points, shape, &theme);
        benchmark::DoNotOptimize(mesh.Parts().data());
    }
    size_t vertices = 0;
    for (const auto& part : mesh.Parts()) vertices += part.geometry.vertices.size();
    state.SetLabel(std::to_string(mesh.Outline().size()) + " outline points, " + std::to_string(vertices) +
                   " vertices");
}
BENCHMARK(BuildOfALevelCave)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);
}  // namespace
