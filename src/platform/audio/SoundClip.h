#pragma once
// A piece of sound: played from one device buffer of 16-bit samples (effects), or decoded in chunks
// while it plays (music). Clips are shared, immutable, and may outlive the device.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ClipStream;

enum class ClipLoading { Decoded, Streamed };

class SoundClip {
public:
    /// Reads an OGG Vorbis or a WAV file, told apart by their contents. Null, with the reason
    /// logged, when the file is missing or malformed. Only OGG can stream; a WAV is always decoded.
    /// A decoded OGG keeps its few encoded bytes and is decoded whole when first played on a device,
    /// straight into the device's buffer; a streamed one read from a file is read again from the file
    /// by each voice that plays it, so a clip that is not playing holds none of its sound.
    static std::shared_ptr<SoundClip> FromFile(const std::string& path, ClipLoading loading);
    /// The same, streamed when it is an OGG of `streamFrom` seconds or more and decoded when shorter:
    /// the file is read and its stream opened once to tell.
    static std::shared_ptr<SoundClip> FromFile(const std::string& path, float streamFrom);
    static std::shared_ptr<SoundClip> FromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                                ClipLoading loading);
    /// Samples in -1..1, channels interleaved; made in code (tests, generated tones).
    static std::shared_ptr<SoundClip> FromSamples(std::span<const float> interleaved, int channels,
                                                  int sampleRate, std::string name);

    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::int64_t Frames() const { return _frames; }
    /// Seconds at pitch 1.
    float Length() const { return _sampleRate > 0 ? float(double(_frames) / _sampleRate) : 0.0f; }
    bool IsStreamed() const { return _streamed; }

    /// Bytes of decoded samples held by every clip right now (not counting the device's buffers).
    static std::size_t DecodedBytes();
    /// Bytes of sound files held by every clip right now, encoded.
    static std::size_t EncodedBytes();

    /// Samples held decoded (a WAV, or made in code), channels interleaved; empty for an OGG.
    std::span<const std::int16_t> Samples() const { return _samples; }
    /// Every sample of the clip, channels interleaved, decoded now if it is kept encoded; empty for a
    /// streamed clip or when the decoding fails.
    std::vector<std::int16_t> DecodeSamples() const;

    /// The device buffer holding a decoded clip, made on first use; 0 without a device or when streamed.
    unsigned DeviceBuffer() const;
    /// A new decoder positioned at the start; only for a streamed clip.
    std::unique_ptr<ClipStream> OpenStream() const;

private:
    SoundClip() = default;

    std::string _name;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frames = 0;
    bool _streamed = false;
    std::vector<std::int16_t> _samples;
    std::vector<std::uint8_t> _encoded;  // the OGG file: decoded when first played, or streamed
    std::string _file;                   // a streamed clip read from a file: streamed from there

    /// Reads the whole file; false, with the reason logged, when it cannot.
    static bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes);
    /// A clip made from an OGG's bytes is streamed from its file from now on.
    void StreamFromFile(const std::string& path);
    void CountSamples();
    void CountEncoded();
    std::size_t _counted = 0;         // bytes of samples added to the total
    std::size_t _countedEncoded = 0;  // bytes of the file added to its total
    mutable unsigned _buffer = 0;
    mutable int _bufferGeneration = 0;  // which device the buffer belongs to
};
