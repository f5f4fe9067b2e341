// The sound engine's frame: every source's clock, distance gain and panning, with the loopback
// device mixing what is heard. It should grow with the sources and allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"

namespace {
void SoundFrame(benchmark::State& state) {
    AudioEngine engine(AudioOutput::Loopback);
    std::vector<float> tone(22050);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(0.06f * float(i));
    auto clip = SoundClip::FromSamples(tone, 1, 22050, "tone");
    std::vector<std::unique_ptr<SoundSource>> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto& s = *sources.emplace_back(std::make_unique<SoundSource>(engine));
        s.clip = clip;
        s.loop = true;
        s.spatialBlend = 1;
        s.minDistance = 10;
        s.maxDistance = 100;
        s.position = Vec3(float(i % 40) * 3, 0, 0);
        s.Play();
    }
    std::vector<float> mixed(AudioDevice::LoopbackRate / 60 * 2);
    for (auto _ : state) {
        engine.SetListener(Vec3(std::fmod(float(state.iterations()), 120.0f), 0, 0));
        engine.Update(1.0f / 60, 1.0f / 60);
        engine.Render(mixed);
        benchmark::DoNotOptimize(mixed.data());
    }
}
BENCHMARK(SoundFrame)->Arg(8)->Arg(64);
}  // namespace
