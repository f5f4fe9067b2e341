// Every baked sound must decode, last as long as the index says, stay below full scale, and, where
// it loops, run on from its end into its start without a jump.
#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <stb_vorbis.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "BakedFolder.h"

namespace fs = std::filesystem;

namespace {

// A whole sound in memory. A frame holds one sample for each channel, so in stereo frame 3 of
// channel 1 is samples[7]. The defaults make a failed decode read as no frames and 0 seconds.
struct Decoded {
    int channels = 0, rate = 0;
    std::vector<short> samples;  // interleaved
    double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
    int At(size_t frame, int channel) const { return samples[frame * channels + channel]; }
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

Decoded Decode(const fs::path& path) {
    Decoded sound;
    short* output = nullptr;
    // The return value counts frames, not samples, and is negative on failure, hence the check and
    // the multiplication by the channel count.
    int frames = stb_vorbis_decode_filename(path.c_str(), &sound.channels, &sound.rate, &output);
    if (frames > 0) sound.samples.assign(output, output + size_t(frames) * sound.channels);
    // stb_vorbis allocates the buffer with malloc and leaves it to the caller. On failure the
    // pointer can still be null, which free accepts.
    std::free(output);
    return sound;
}

// The largest step between neighbouring samples that a sound takes often, ignoring its rarest
// spikes: what a seam has to stay under to pass unheard.
int TypicalLargeStep(const Decoded& sound, int channel) {
    std::vector<int> steps;
    for (size_t i = 1; i < sound.Frames(); ++i)
        steps.push_back(std::abs(sound.At(i, channel) - sound.At(i - 1, channel)));
    // Picks the step at 99.9 percent of the sorted order. With 10000 steps that is index 9990, so
    // the nine largest are ignored; nth_element finds it without a full sort.
    size_t at = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + at, steps.end());
    return steps[at];
}

}  // namespace

TEST(BakedSound, EveryEntryDecodesAtItsLengthWithoutClipping) {
    fs::path index = BakedFolder() / "audio" / "sounds.yaml";
    ASSERT_TRUE(fs::exists(index));
    YAML::Node sounds = YAML::LoadFile(index.string())["sounds"];
    ASSERT_TRUE(sounds.IsMap());
    EXPECT_EQ(sounds.size(), FilesIn(BakedFolder() / "audio", ".ogg").size())
        << "an OGG is missing from the index";

    for (const auto& entry : sounds) {
        std::string name = entry.first.as<std::string>();
        const YAML::Node& s = entry.second;
        SCOPED_TRACE(name);
        Decoded sound = Decode(index.parent_path() / s["file"].as<std::string>());
        // Must stop the test here, because the peak search below dereferences its result and an
        // empty sound has none.
        ASSERT_GT(sound.Frames(), 0u) << "does not decode";
        EXPECT_EQ(sound.channels, s["channels"].as<int>());
        EXPECT_EQ(sound.rate, 44100);
        // At 44100 Hz the tolerance is about 220 frames.
        EXPECT_NEAR(sound.Seconds(), s["seconds"].as<double>(), 0.005);

        std::string kind = s["kind"].as<std::string>();
        if (kind == "music") {
            EXPECT_GE(sound.Seconds(), 45.0);
        }
        if (kind == "effect") {
            EXPECT_LE(sound.Seconds(), 5.0);
        }

        auto loudest = std::max_element(sound.samples.begin(), sound.samples.end(),
                                        [](short a, short b) { return std::abs(int(a)) < std::abs(int(b)); });
        // Comparing as int lets -32768 count as 32768, so full scale fails on either side of zero.
        EXPECT_LT(std::abs(int(*loudest)), 32767) << "clips";
        // The lower bound is 4095, an eighth of full scale.
        EXPECT_GT(std::abs(int(*loudest)), 32767 / 8) << "is too quiet to have been levelled";
    }
}

TEST(BakedSound, LoopsHaveNoSeam) {
    fs::path index = BakedFolder() / "audio" / "sounds.yaml";
    ASSERT_TRUE(fs::exists(index));
    // Counted so that the test cannot pass merely because no entry loops.
    int loops = 0;
    for (const auto& entry : YAML::LoadFile(index.string())["sounds"]) {
        if (!entry.second["loop"].as<bool>()) continue;
        ++loops;
        SCOPED_TRACE(entry.first.as<std::string>());
        Decoded sound = Decode(index.parent_path() / entry.second["file"].as<std::string>());
        // Two frames are the least that TypicalLargeStep can work with.
        ASSERT_GT(sound.Frames(), 1u);
        for (int c = 0; c < sound.channels; ++c) {
            int seam = std::abs(sound.At(0, c) - sound.At(sound.Frames() - 1, c));
            // The jump from the last frame back to the first is held against the sound's own
            // steps: a typical large step of 300 allows 664. The fixed 64 leaves room in
            // near-silent channels, where the typical step may be 0.
            EXPECT_LE(seam, 2 * TypicalLargeStep(sound, c) + 64) << "channel " << c;
        }
    }
    EXPECT_GT(loops, 0) << "no ambience loop was baked";
}
