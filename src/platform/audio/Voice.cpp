/*
 * Runs one sound on two tracks: a clock that decides when it ends, and an optional device source
 * that makes it heard. Start takes a source from the engine and gives it either the clip's single
 * buffer or a queue of decoded chunks; Stop undoes this and returns the source. Between them the
 * owner calls Advance to move the clock and Apply to set gain, pitch and direction, which also
 * refills a stream's queue. Apply has to come often enough that the queued chunks do not run out.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>

#include <cmath>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/ClipStream.h"
#include "platform/audio/SoundClip.h"

Voice::Voice() = default;
Voice::~Voice() { Stop(); }

void Voice::Start(AudioEngine* engine, std::shared_ptr<const SoundClip> clip, double from, bool loop,
                  float scale) {
    Stop();
    if (!clip) return;
    _engine = engine;
    _clip = std::move(clip);
    _time = std::clamp(from, 0.0, std::max(0.0, double(_clip->Length())));
    _loop = loop;
    _scale = scale;
    // The clock's state is complete before a source is asked for, so each early return below
    // leaves a voice that runs unheard and that Stop can still clean up.
    _active = true;
    _paused = false;
    _source = engine ? engine->AcquireDeviceSource() : 0;
    if (!_source) return;

    if (_clip->IsStreamed()) {
        _stream = _clip->OpenStream();
        if (!_stream) return;
        _chunk.resize(std::size_t(ChunkFrames) * _clip->Channels());
        alGenBuffers(ChunkCount, _buffers.data());
        // Looping the source would repeat the queued chunks instead of the clip; QueueFrom wraps
        // the stream itself.
        alSourcei(_source, AL_LOOPING, AL_FALSE);
        // The stream seeks in frames: 1.5 s at 44,100 Hz is frame 66,150.
        _stream->Seek(std::int64_t(_time * _clip->SampleRate()));
        _streamDone = false;
        _spare = _buffers;
        QueueFrom(0, ChunkCount);
    } else {
        unsigned buffer = _clip->DeviceBuffer();
        if (!buffer) return;
        alSourcei(_source, AL_BUFFER, ALint(buffer));
        alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(_source, AL_SEC_OFFSET, float(_time));
    }
    // Silent until the owner applies its gain, so nothing is heard at the wrong level.
    alSourcef(_source, AL_GAIN, 0.0f);
    alSourcePlay(_source);
}

// The order matters. OpenAL does not delete a buffer still attached to a source, so the source is
// stopped and emptied before the chunk buffers go, and before the clip is released, whose
// destructor may delete its own buffer. Calling this on a stopped voice changes nothing.
void Voice::Stop() {
    if (_source) {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        if (_engine) _engine->ReleaseDeviceSource(_source);
        _source = 0;
    }
    if (_stream) {
        alDeleteBuffers(ChunkCount, _buffers.data());
        _buffers = {};
        _stream.reset();
    }
    _clip.reset();
    _active = _paused = false;
    _time = 0;
}

void Voice::SetPaused(bool paused) {
    if (!_active || paused == _paused) return;
    _paused = paused;
    if (!_source) return;
    if (paused)
        alSourcePause(_source);
    else
        alSourcePlay(_source);
}

void Voice::SetLoop(bool loop) {
    if (loop == _loop) return;
    _loop = loop;
    if (_source && !_stream) alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::Seek(double seconds) {
    if (!_active) return;
    _time = std::clamp(seconds, 0.0, std::max(0.0, double(_clip->Length())));
    if (!_source) return;
    if (!_stream) {
        alSourcef(_source, AL_SEC_OFFSET, float(_time));
        return;
    }
    // Stopping and detaching frees all four buffers at once, so the queue can be refilled from the
    // new position; otherwise the old chunks would play first. A paused voice stays silent until
    // SetPaused starts the source.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _stream->Seek(std::int64_t(_time * _clip->SampleRate()));
    _streamDone = false;
    _spare = _buffers;
    QueueFrom(0, ChunkCount);
    if (!_paused) alSourcePlay(_source);
}

bool Voice::Advance(double seconds) {
    if (!_active || _paused) return _active;
    double length = _clip->Length();
    _time += seconds;
    if (_time < length) return true;
    // A clip of no length ends even when looping, which also keeps zero out of the fmod below.
    if (!_loop || length <= 0) return false;
    // fmod keeps the overshoot, even over several rounds: in a 2 s clip, 2.2 becomes 0.2 and 5
    // becomes 1.
    _time = std::fmod(_time, length);
    return true;
}

void Voice::Apply(float gain, float pitch, const float direction[3]) {
    if (!_source) return;
    alSourcef(_source, AL_GAIN, gain);
    // OpenAL wants a pitch above zero, so at pitch 0 the clock stands still while the device gets
    // 0.001.
    alSourcef(_source, AL_PITCH, std::max(pitch, 0.001f));
    alSourcefv(_source, AL_POSITION, direction);
    if (_stream) Refill();
}

void Voice::Refill() {
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    processed = std::min<ALint>(processed, ChunkCount);
    if (processed > 0) {
        // The finished buffers land at the front of _spare, so QueueFrom refills exactly those
        // entries.
        alSourceUnqueueBuffers(_source, processed, _spare.data());
        QueueFrom(0, std::size_t(processed));
    }
    // The device ran dry (a long stall); pick up again from what is queued.
    ALint state = 0, queued = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
    // With the stream at its end and its last chunk unqueued, queued is 0 and the source is left
    // stopped until the clock ends the voice.
    if (state != AL_PLAYING && !_paused && queued > 0) alSourcePlay(_source);
}

void Voice::QueueFrom(std::size_t first, std::size_t count) {
    const int channels = _clip->Channels();
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    for (std::size_t i = first; i < first + count && !_streamDone; ++i) {
        std::int64_t frames = _stream->Read(_chunk);
        // Wraps within a chunk so that the loop has no gap, more than once for a short clip: 3,000
        // frames fill 8,192 as 3,000 + 3,000 + 2,192. A stream that yields nothing after the
        // rewind breaks out instead of spinning here.
        while (_loop && frames < ChunkFrames) {
            _stream->Seek(0);
            std::int64_t more = _stream->Read(std::span(_chunk).subspan(std::size_t(frames) * channels));
            if (more <= 0) break;
            frames += more;
        }
        if (frames <= 0) {
            _streamDone = true;
            break;
        }
        // Only the frames read are uploaded, so a last chunk may be short: 5,000 stereo frames are
        // 20,000 bytes.
        alBufferData(_spare[i], format, _chunk.data(), ALsizei(frames * channels * sizeof(std::int16_t)),
                     _clip->SampleRate());
        alSourceQueueBuffers(_source, 1, &_spare[i]);
    }
}
