#pragma once
// One sound being played: a clip on a device source, with a clock of its own. The clock, not the
// device, says when the sound is over, so a game run faster than real time (the driver) or with no
// device at all ends its sounds at the same moments as one heard on a phone.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class AudioEngine;
class ClipStream;
class SoundClip;

class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Starts `clip` at `from` seconds. Without a free device source the voice still runs, unheard.
    void Start(AudioEngine* engine, std::shared_ptr<const SoundClip> clip, double from, bool loop,
               float scale);
    void Stop();
    void SetPaused(bool paused);
    void SetLoop(bool loop);
    void Seek(double seconds);

    /// Moves the clock on by `seconds` of the clip (frame time times pitch). False once a clip that
    /// does not loop has run out; the caller then stops the voice.
    bool Advance(double seconds);
    /// Gain, pitch and the direction to pan to (listener space, unit length); also tops up a stream.
    void Apply(float gain, float pitch, const float direction[3]);

    bool IsActive() const { return _active; }
    bool IsPaused() const { return _paused; }
    double Time() const { return _time; }
    float Scale() const { return _scale; }
    const SoundClip* Clip() const { return _clip.get(); }

private:
    void Refill();
    void QueueFrom(std::size_t firstFree, std::size_t freeCount);

    AudioEngine* _engine = nullptr;
    unsigned _source = 0;  // device source, 0 when unheard
    std::shared_ptr<const SoundClip> _clip;
    double _time = 0;  // seconds into the clip
    float _scale = 1;
    bool _active = false, _paused = false, _loop = false;

    // Streaming: a few chunks queued ahead on the device source.
    static constexpr int ChunkCount = 4;
    static constexpr int ChunkFrames = 8192;  // about 0.19 s at 44.1 kHz
    std::unique_ptr<ClipStream> _stream;
    std::array<unsigned, ChunkCount> _buffers{};
    std::array<unsigned, ChunkCount> _spare{};  // buffers not queued, for Refill
    std::vector<std::int16_t> _chunk;
    bool _streamDone = false;
};
