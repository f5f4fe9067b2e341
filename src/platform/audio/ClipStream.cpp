/*
 * Reads OGG Vorbis in two ways: Peek walks the page headers for the format and length without
 * decoding, and a ClipStream object decodes through stb_vorbis. Both constructors end in Opened,
 * which keeps the decoder and its format. Read then continues from where the last Read or Seek
 * left off. Lengths and positions are in frames, one sample for each channel.
 */
#include "platform/audio/ClipStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstring>

namespace {
// Lowest byte first: 80 BB 00 00 in hex is 0xBB80, or 48000. Each byte is widened before its
// shift, so the top one cannot overflow a signed int.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
}  // namespace

std::optional<ClipStream::Header> ClipStream::Peek(std::span<const std::uint8_t> b) {
    // A page: "OggS", version, flags (4: the stream's last page), 8 bytes of position, serial,
    // sequence, checksum, the count of segments, their sizes, then the segments.
    constexpr std::size_t kPageHead = 27;
    Header h;
    bool first = true;
    for (std::size_t at = 0; at + kPageHead <= b.size();) {
        const std::uint8_t* page = b.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return std::nullopt;
        const std::size_t segments = page[26];
        if (at + kPageHead + segments > b.size()) return std::nullopt;
        std::size_t body = 0;
        // The segment sizes add up to the body: 255, 255 and 10 make 520 bytes, so with 27 + 3
        // bytes of header the next page starts 550 bytes on.
        for (std::size_t i = 0; i < segments; ++i) body += page[kPageHead + i];
        const std::uint8_t* data = page + kPageHead + segments;
        if (data + body > b.data() + b.size()) return std::nullopt;
        // Only the first page is checked for the format; the 16 bytes asked for cover the last
        // read, the rate at 12 to 15.
        if (first) {
            // The identification header alone: type 1, "vorbis", version 0, channels, rate.
            if (body < 16 || data[0] != 1 || std::memcmp(data + 1, "vorbis", 6) != 0 || Le32(data + 7) != 0)
                return std::nullopt;
            h.channels = data[11];
            h.sampleRate = int(Le32(data + 12));
            first = false;
        }
        if (page[5] & 4) {
            const std::uint32_t lo = Le32(page + 6), hi = Le32(page + 10);
            // Also turns away a position with all bits set, which Ogg uses for a page on which no
            // packet ends.
            if (hi != 0) return std::nullopt;
            h.frames = lo;
            return h;
        }
        at += kPageHead + segments + body;
    }
    return std::nullopt;
}

ClipStream::ClipStream(const std::uint8_t* encoded, std::size_t size) {
    int error = 0;
    Opened(stb_vorbis_open_memory(encoded, int(size), &error, nullptr));
}

ClipStream::ClipStream(const std::string& file) {
    int error = 0;
    Opened(stb_vorbis_open_filename(file.c_str(), &error, nullptr));
}

void ClipStream::Opened(void* decoder) {
    auto* v = static_cast<stb_vorbis*>(decoder);
    // A failed open leaves _decoder null and the counts at 0, so IsOpen is false and Read returns
    // 0.
    if (!v) return;
    stb_vorbis_info info = stb_vorbis_get_info(v);
    _decoder = v;
    _channels = info.channels;
    _sampleRate = int(info.sample_rate);
    _frames = stb_vorbis_stream_length_in_samples(v);
}

ClipStream::~ClipStream() {
    if (_decoder) stb_vorbis_close(static_cast<stb_vorbis*>(_decoder));
}

std::int64_t ClipStream::Read(std::span<std::int16_t> out) {
    if (!_decoder || _channels < 1) return 0;
    auto* v = static_cast<stb_vorbis*>(_decoder);
    std::int64_t want = std::int64_t(out.size()) / _channels, got = 0;
    while (got < want) {
        // stb_vorbis takes the room in shorts but returns frames, hence the factors of _channels:
        // 4096 shorts of stereo are 2048 frames.
        int n = stb_vorbis_get_samples_short_interleaved(v, _channels, out.data() + got * _channels,
                                                         int((want - got) * _channels));
        if (n <= 0) break;
        got += n;
    }
    return got;
}

void ClipStream::Seek(std::int64_t frame) {
    if (!_decoder) return;
    auto* v = static_cast<stb_vorbis*>(_decoder);
    // Kept on a real frame: in a clip of 1000 frames, 5000 becomes 999. A length of 0 leaves only
    // frame 0.
    frame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(_frames - 1, 0));
    if (frame == 0)
        stb_vorbis_seek_start(v);
    else
        stb_vorbis_seek(v, unsigned(frame));
}
