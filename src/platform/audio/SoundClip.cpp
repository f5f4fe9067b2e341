/*
 * Turns sound files, raw bytes or generated samples into shared clips, and hands their sound on
 * either as one device buffer or as a decoder that a voice pulls from. Both file loaders go
 * through FromBytes, which checks the data and keeps 16-bit samples for a WAV or the encoded bytes
 * for an OGG; StreamFromFile may then swap those bytes for a path. The device buffer is made on
 * the first DeviceBuffer call that finds a device, and is tied to that device's generation. Two
 * totals follow what the clips hold, so code that changes a clip's storage has to recount it.
 */
#include "platform/audio/SoundClip.h"

#include <AL/al.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipStream.h"
#include "platform/audio/WavReader.h"

namespace {
// Sums over all live clips: a clip adds its share through CountSamples or CountEncoded, and its
// destructor takes the same amount back.
std::atomic<std::size_t> decodedBytes{0};
std::atomic<std::size_t> encodedBytes{0};
// The size test comes first so that memcmp does not read past a short or empty buffer.
bool IsOgg(std::span<const std::uint8_t> b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }
}  // namespace

// Opening at the end lets tellg give the size; a failed tellg gives -1, which becomes 0. An empty
// file succeeds here with no bytes and is left for FromBytes to judge.
bool SoundClip::ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Error("audio: cannot open {}", path);
        return false;
    }
    // Read at its exact size: a growing buffer would keep up to twice the file for the clip's life.
    bytes.resize(std::size_t(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        Log::Error("audio: cannot read {}", path);
        return false;
    }
    return true;
}

void SoundClip::StreamFromFile(const std::string& path) {
    // Each voice reads the file as it plays: the clip itself holds nothing of it.
    _streamed = true;
    _file = path;
    // Assigning a new vector gives the allocation back; clear() would keep the capacity, and
    // CountEncoded would go on counting it.
    _encoded = std::vector<std::uint8_t>();  // its room too
    CountEncoded();
}

std::shared_ptr<SoundClip> SoundClip::FromFile(const std::string& path, ClipLoading loading) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) return nullptr;
    auto clip = FromBytes(std::move(bytes), path, loading);
    // FromBytes needed the whole file to check it; only now are the bytes given up. A WAV comes
    // back with _streamed false whatever was asked, and keeps its samples.
    if (clip && clip->_streamed) clip->StreamFromFile(path);
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::FromFile(const std::string& path, float streamFrom) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) return nullptr;
    // Kept encoded for now; an OGG long enough then lets go of its bytes and streams from the file.
    auto clip = FromBytes(std::move(bytes), path, ClipLoading::Decoded);
    // Only an OGG has _encoded filled, so a WAV stays decoded however long it is. With streamFrom
    // at 10, an OGG of 12 s streams and one of 9.5 s stays in memory.
    if (clip && !clip->_encoded.empty() && clip->Length() >= streamFrom) clip->StreamFromFile(path);
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                                ClipLoading loading) {
    std::shared_ptr<SoundClip> clip(new SoundClip());
    clip->_name = std::move(name);
    if (IsOgg(bytes)) {
        // Its pages tell the shape of a well-made stream; the decoder opens what they do not.
        ClipStream::Header h;
        if (auto peeked = ClipStream::Peek(bytes)) {
            h = *peeked;
        } else {
            // The probe is given a pointer into bytes, and goes out of scope before bytes is moved
            // into the clip.
            ClipStream probe(bytes.data(), bytes.size());
            if (probe.IsOpen()) h = {probe.Channels(), probe.SampleRate(), probe.Frames()};
        }
        if (h.channels < 1 || h.channels > 2 || h.sampleRate <= 0) {
            Log::Error("audio: {} is not a mono or stereo OGG Vorbis stream", clip->_name);
            return nullptr;
        }
        clip->_channels = h.channels;
        clip->_sampleRate = h.sampleRate;
        clip->_frames = h.frames;
        // Streamed, or kept encoded, a tenth of its decoded size, until first played (see DeviceBuffer).
        clip->_streamed = loading == ClipLoading::Streamed;
        clip->_encoded = std::move(bytes);
        clip->CountEncoded();
        return clip;
    }
    DecodedSound sound;
    std::string error;
    if (!ReadWav(bytes, sound, error)) {
        Log::Error("audio: {}: {}", clip->_name, error);
        return nullptr;
    }
    if (sound.truncated) Log::Warning("audio: {} is cut short; playing what it holds", clip->_name);
    clip->_channels = sound.channels;
    clip->_sampleRate = sound.sampleRate;
    clip->_frames = std::int64_t(sound.samples.size()) / sound.channels;
    clip->_samples = std::move(sound.samples);
    clip->CountSamples();
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::FromSamples(std::span<const float> interleaved, int channels,
                                                  int sampleRate, std::string name) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        Log::Error("audio: {}: only mono and stereo at a positive rate can be made", name);
        return nullptr;
    }
    std::shared_ptr<SoundClip> clip(new SoundClip());
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_sampleRate = sampleRate;
    // An incomplete last frame is dropped: 5 stereo values make 2 frames, so 4 samples.
    clip->_frames = std::int64_t(interleaved.size()) / channels;
    clip->_samples.resize(std::size_t(clip->_frames) * channels);
    for (std::size_t i = 0; i < clip->_samples.size(); ++i) {
        float v = std::clamp(interleaved[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within 16 bits: 1 becomes 32767 and -1 becomes -32767,
        // while 0.5 gives 16383.5, which lround takes to 16384.
        clip->_samples[i] = std::int16_t(std::lround(v * 32767.0f));
    }
    clip->CountSamples();
    return clip;
}

// Runs once per clip, when _samples has its final size: unlike CountEncoded, it does not take back
// an earlier count before adding.
void SoundClip::CountSamples() {
    _counted = _samples.size() * sizeof(std::int16_t);
    decodedBytes += _counted;
}

// Can run again after a change to _encoded, because the clip's previous share comes off first. A
// clip holding 80,000 bytes that turns to streaming from its file takes off 80,000 and adds 0.
void SoundClip::CountEncoded() {
    encodedBytes -= _countedEncoded;
    _countedEncoded = _encoded.capacity();  // what it holds, not only what it uses
    encodedBytes += _countedEncoded;
}

std::size_t SoundClip::DecodedBytes() { return decodedBytes; }
std::size_t SoundClip::EncodedBytes() { return encodedBytes; }

std::vector<std::int16_t> SoundClip::DecodeSamples() const {
    if (_streamed) return {};
    if (_encoded.empty()) return _samples;
    int channels = 0, rate = 0;
    short* samples = nullptr;
    int frames = stb_vorbis_decode_memory(_encoded.data(), int(_encoded.size()), &channels, &rate, &samples);
    std::vector<std::int16_t> out;
    // The channel count has to match the one stored by FromBytes, since DeviceBuffer picks the
    // sample format from _channels.
    if (frames > 0 && channels == _channels)
        out.assign(samples, samples + std::size_t(frames) * std::size_t(channels));
    else
        Log::Error("audio: {} could not be decoded", _name);
    // stb_vorbis allocates its output with malloc, hence free(); the pointer may still be null
    // after a failure, which free() accepts.
    std::free(samples);
    return out;
}

SoundClip::~SoundClip() {
    decodedBytes -= _counted;
    encodedBytes -= _countedEncoded;
    // A buffer name means something only to the device that made it. Under a later device the same
    // number could be another clip's buffer, so it is left alone.
    if (_buffer && _bufferGeneration == AudioDevice::Generation()) alDeleteBuffers(1, &_buffer);
}

// A failure caches nothing, so the next call tries again. A buffer from an earlier generation is
// not reused: the samples are uploaded anew and its stored name is replaced.
unsigned SoundClip::DeviceBuffer() const {
    if (_streamed || (_samples.empty() && _encoded.empty())) return 0;
    int generation = AudioDevice::Generation();
    if (generation == 0) return 0;
    if (_buffer && _bufferGeneration == generation) return _buffer;
    // An OGG is decoded here, once per device: the device keeps its own copy of the samples, so
    // the clip keeps only the encoded file. The longest effect (6 s) takes about 7 ms.
    std::vector<std::int16_t> decoded;
    if (!_encoded.empty()) {
        decoded = DecodeSamples();
        if (decoded.empty()) return 0;
    }
    // The span borrows from _samples or decoded, so decoded is declared outside the branch above
    // and lives until alBufferData has copied from it.
    std::span<const std::int16_t> samples = _encoded.empty() ? _samples : decoded;
    ALuint buffer = 0;
    // Clears any error left by earlier calls, which would otherwise pass for a failure of
    // alGenBuffers.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(std::int16_t)), _sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("audio: the device refused the samples of {}", _name);
        return 0;
    }
    _buffer = buffer;
    _bufferGeneration = generation;
    return _buffer;
}

std::unique_ptr<ClipStream> SoundClip::OpenStream() const {
    if (!_streamed) return nullptr;
    // Without a file the decoder is handed a pointer into _encoded, so the clip has to stay alive
    // while the stream is in use; Voice drops its stream before its reference to the clip.
    auto stream = _file.empty() ? std::make_unique<ClipStream>(_encoded.data(), _encoded.size())
                                : std::make_unique<ClipStream>(_file);
    if (!stream->IsOpen()) {
        Log::Error("audio: {} could not be opened to stream", _name);
        return nullptr;
    }
    return stream;
}
