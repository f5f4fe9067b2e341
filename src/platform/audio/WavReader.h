#pragma once
// RIFF WAVE decoding. Every chunk size is checked against the file, since a clip may come from a
// damaged download or a half-written bake.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved
    bool truncated = false;             // the data chunk claimed more than the file holds
};

/// PCM of 8, 16, 24 or 32 bits, or 32-bit float; mono or stereo. False with `error` set otherwise.
bool ReadWav(std::span<const std::uint8_t> bytes, DecodedSound& out, std::string& error);
