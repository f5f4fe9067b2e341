#pragma once
// Decodes a streamed clip a chunk at a time. Each playing voice has its own, over the clip's shared
// encoded bytes, which must outlive it, or reading the clip's file as it goes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class ClipStream {
public:
    ClipStream(const std::uint8_t* encoded, std::size_t size);
    explicit ClipStream(const std::string& file);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// What an OGG Vorbis stream's pages tell without decoding anything: its channels and rate from
    /// the first header, its length from the last page's position. None when they do not tell it
    /// plainly (no first header, no last page, a length past 32 bits); the decoder then has to open it.
    struct Header {
        int channels = 0;
        int sampleRate = 0;
        std::int64_t frames = 0;
    };
    static std::optional<Header> Peek(std::span<const std::uint8_t> encoded);

    bool IsOpen() const { return _decoder != nullptr; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::int64_t Frames() const { return _frames; }

    /// Fills `out` (channels interleaved) from the current position; returns the frames written,
    /// fewer than asked only at the end.
    std::int64_t Read(std::span<std::int16_t> out);
    void Seek(std::int64_t frame);

private:
    void Opened(void* decoder);
    void* _decoder = nullptr;  // stb_vorbis
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frames = 0;
};
