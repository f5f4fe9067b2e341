/*
 * Turns the bytes of a WAV file into 16-bit samples with a single walk over its chunks. The walk
 * only records the format fields and the span of sample bytes, in whichever order the two chunks
 * come, and stops once it has both. The fields are then checked together, and only after that are
 * the channels, rate and samples written, so a failed read leaves those three as they were. The
 * truncated flag is the exception: it is set as soon as a data chunk is met.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Scales by 32767 on both sides, so -1 becomes -32767 and 0.5 becomes 16384. Values beyond that
// range, infinities included, are clamped first.
std::int16_t ToShort(float v) {
    if (!(v == v)) return 0;  // NaN in a float file reads as silence
    return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}
}  // namespace

bool ReadWav(std::span<const std::uint8_t> bytes, DecodedSound& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;

    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* head = bytes.data() + at;
        std::uint64_t size = U32(head + 4);
        std::size_t body = at + 8;
        // Cannot wrap below zero, since the loop condition guarantees the 8 header bytes.
        std::uint64_t available = bytes.size() - body;
        // Tested before the overrun check, because this is the one chunk that may claim more than
        // the file holds.
        if (std::memcmp(head, "data", 4) == 0) {
            // A writer that never came back to fill in the size leaves it too large; take what is there.
            data = bytes.subspan(body, std::size_t(std::min(size, available)));
            out.truncated = size > available;
            haveData = true;
        } else if (size > available) {
            error = "a chunk runs past the end of the file";
            return false;
        } else if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            const std::uint8_t* f = bytes.data() + body;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == FormatExtensible) {
                if (size < 26) {
                    error = "the extensible format chunk is too short";
                    return false;
                }
                format = U16(f + 24);  // the first two bytes of the sub-format GUID
            }
            haveFormat = true;
        }
        if (haveData && haveFormat) break;
        // A chunk of 5 bytes moves on by 6. The extra byte may step past the end, which the loop
        // condition catches.
        at = body + std::size_t(std::min(size, available)) + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no format chunk";
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = "only mono and stereo are supported, not " + std::to_string(channels) + " channels";
        return false;
    }
    if (rate < 1000 || rate > 384000) {
        error = "unusable sample rate " + std::to_string(rate);
        return false;
    }
    bool pcm = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == FormatFloat && bits == 32;
    if (!pcm && !flt) {
        error =
            "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return false;
    }
    const std::size_t bytesPerSample = bits / 8;
    // 24-bit stereo must give 6, for example. With the checks above, this also rules out a zero
    // divisor below.
    if (blockAlign != bytesPerSample * channels) {
        error = "the block size does not match the channels and bits";
        return false;
    }
    // With 4-byte stereo frames, 10 bytes of data give 2 frames, so 4 samples.
    const std::size_t count = data.size() / blockAlign * channels;  // a trailing partial frame is dropped
    out.channels = channels;
    out.sampleRate = int(rate);
    out.samples.resize(count);
    const std::uint8_t* p = data.data();
    for (std::size_t i = 0; i < count; ++i, p += bytesPerSample) {
        std::int16_t v = 0;
        if (flt) {
            float f;
            // Copied because the sample may sit at an address not aligned for a float.
            std::memcpy(&f, p, 4);
            v = ToShort(f);
        } else if (bits == 8) {
            // 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
            v = std::int16_t((int(p[0]) - 128) << 8);  // 8-bit WAV is unsigned
        } else {
            // Skips 0, 1 or 2 low bytes for 16, 24 or 32 bits; the 24-bit bytes 56 34 12 (hex)
            // read as 0x1234.
            v = std::int16_t(U16(p + bytesPerSample - 2));  // the two most significant bytes
        }
        out.samples[i] = v;
    }
    return true;
}
