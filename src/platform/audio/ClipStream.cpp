#include "platform/audio/ClipStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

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
    frame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(_frames - 1, 0));
    if (frame == 0)
        stb_vorbis_seek_start(v);
    else
        stb_vorbis_seek(v, unsigned(frame));
}
