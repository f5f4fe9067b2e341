/*
 * Owns a fixed pool of AL sources and lends them out, while the engine moves mixers and attached
 * sources on once a frame. Acquiring takes from a free list, releasing puts back, and 0 stands for
 * no source. When the device is not open the pool stays empty, so each request gets 0 and only the
 * timekeeping in Update goes on.
 */
#include "platform/audio/AudioEngine.h"

#include <AL/al.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"

namespace {
constexpr int DeviceSources = 96;  // sounds heard at once; more still keep time, unheard
constexpr float MostGain = 10.0f;  // +20 dB, the loudest a mixer group goes
}  // namespace

AudioEngine::AudioEngine(AudioOutput output, const std::string& deviceName) : _device(output, deviceName) {
    if (!_device.IsOpen()) return;
    // AL keeps an error until it is read, so an old one is cleared here or the loop's first check
    // would stop on it.
    alGetError();
    for (int i = 0; i < DeviceSources; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // The device may grant fewer than DeviceSources; the pool is then whatever was made so
        // far.
        if (alGetError() != AL_NO_ERROR) break;
        // Placed relative to the listener; each frame the source gets the direction to pan to.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // AL's default limit is a gain of 1, which would cut off groups raised above 0 dB; +20 dB
        // is 10^(20/20) = 10.
        alSourcef(source, AL_MAX_GAIN, MostGain);
        _allDeviceSources.push_back(source);
    }
    // Reversed because Acquire takes from the back: sources made as 1, 2, 3 are stored 3, 2, 1 and
    // lent out as 1 first.
    _freeDeviceSources.assign(_allDeviceSources.rbegin(), _allDeviceSources.rend());
}

AudioEngine::~AudioEngine() {
    // Walks a copy, since detaching can erase entries from _sources through Detach below. The AL
    // sources go afterwards, while _device, a member, is still open.
    for (SoundSource* source : std::vector<SoundSource*>(_sources)) source->Detach();
    _sources.clear();
    if (!_allDeviceSources.empty())
        alDeleteSources(ALsizei(_allDeviceSources.size()), _allDeviceSources.data());
}

void AudioEngine::AddMixer(std::shared_ptr<Mixer> mixer) {
    // A mixer listed twice would advance twice a frame and finish its blends in half the time.
    if (mixer && std::find(_mixers.begin(), _mixers.end(), mixer) == _mixers.end())
        _mixers.push_back(std::move(mixer));
}

void AudioEngine::RemoveMixer(const Mixer* mixer) {
    std::erase_if(_mixers, [&](const std::shared_ptr<Mixer>& m) { return m.get() == mixer; });
}

void AudioEngine::Update(float gameSeconds, float realSeconds) {
    // Mixers move first, so the sources update against this frame's gains.
    for (auto& mixer : _mixers)
        mixer->Advance(mixer->BlendClock() == Mixer::Clock::Game ? gameSeconds : realSeconds);
    for (SoundSource* source : _sources) source->Update(realSeconds);
}

void AudioEngine::Attach(SoundSource* source) { _sources.push_back(source); }

void AudioEngine::Detach(SoundSource* source) { std::erase(_sources, source); }

unsigned AudioEngine::AcquireDeviceSource() {
    if (_freeDeviceSources.empty()) {
        if (_device.IsOpen() && !_reportedFull) {
            Log::Warning("audio: more than {} sounds at once; the extra ones are not heard",
                         _allDeviceSources.size());
            _reportedFull = true;
        }
        return 0;
    }
    unsigned source = _freeDeviceSources.back();
    _freeDeviceSources.pop_back();
    return source;
}

void AudioEngine::ReleaseDeviceSource(unsigned source) {
    // Accepts the 0 of a failed acquire. A real source must come back just once, or two holders
    // would be lent the same one.
    if (source) _freeDeviceSources.push_back(source);
}
