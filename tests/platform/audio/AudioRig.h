#pragma once
// Test helpers: tones, and a loopback engine stepped like the game's frame loop, mixing as it goes.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundClip.h"

inline std::shared_ptr<SoundClip> Tone(float hertz, float seconds, float amplitude = 0.5f, int rate = 44100) {
    std::vector<float> samples(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2.0f * 3.14159265f * hertz * float(i) / float(rate));
    return SoundClip::FromSamples(samples, 1, rate, "tone");
}

/// A 16-bit mono WAV file of a tone, as bytes.
inline std::string ToneWav(float hertz, float seconds, int rate = 22050) {
    const auto frames = std::uint32_t(seconds * rate);
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(std::uint32_t(rate), 4), put(std::uint32_t(rate) * 2, 4), put(2, 2),
        put(16, 2);
    out += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(std::uint16_t(std::int16_t(12000 * std::sin(2 * 3.14159265 * hertz * i / rate))), 2);
    return out;
}

struct AudioRig {
    static constexpr int Rate = AudioDevice::LoopbackRate;
    AudioEngine engine{AudioOutput::Loopback};
    std::vector<float> left, right;  // everything mixed so far

    /// Runs frames of 1/60 s: the engine's update, then that much mixing.
    void Run(float seconds, bool update = true) {
        const int frames = int(std::lround(seconds * 60));
        std::vector<float> stereo(std::size_t(Rate / 60) * 2);
        for (int f = 0; f < frames; ++f) {
            if (update) engine.Update(1.0f / 60, 1.0f / 60);
            engine.Render(stereo);
            for (std::size_t i = 0; i < stereo.size(); i += 2)
                left.push_back(stereo[i]), right.push_back(stereo[i + 1]);
        }
    }

    /// Root mean square of the last `seconds` mixed, of the left channel unless told.
    float Rms(float seconds, const std::vector<float>* channel = nullptr) const {
        const std::vector<float>& c = channel ? *channel : left;
        std::size_t n = std::min(c.size(), std::size_t(seconds * Rate));
        double sum = 0;
        for (std::size_t i = c.size() - n; i < c.size(); ++i) sum += double(c[i]) * c[i];
        return n ? float(std::sqrt(sum / double(n))) : 0.0f;
    }

    /// Frequency of the last `seconds` mixed, from rising zero crossings.
    float Frequency(float seconds) const {
        std::size_t n = std::min(left.size(), std::size_t(seconds * Rate));
        int crossings = 0;
        for (std::size_t i = left.size() - n + 1; i < left.size(); ++i)
            if (left[i - 1] < 0 && left[i] >= 0) ++crossings;
        return float(crossings) / seconds;
    }
};
