#pragma once
// Sound for one app: the device, the listener, the mixers and every source. Update runs once a
// frame; sources keep time by it, never by the device.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/audio/AudioDevice.h"

class Mixer;
class SoundSource;

class AudioEngine {
public:
    explicit AudioEngine(AudioOutput output = AudioOutput::Speakers, const std::string& deviceName = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    AudioDevice& Device() { return _device; }

    /// Where sound is heard from, in world units. Without a listener it is the origin.
    void SetListener(Vec3 position) { _listener = position; }
    Vec3 Listener() const { return _listener; }

    /// Mixers that blend; a mixer not added here keeps its levels but never moves a blend on.
    void AddMixer(std::shared_ptr<Mixer> mixer);
    void RemoveMixer(const Mixer* mixer);

    /// Once a frame: `gameSeconds` follows the time scale, `realSeconds` does not. Sources play in
    /// real time; each mixer blends by the clock it names.
    void Update(float gameSeconds, float realSeconds);

    /// Loopback only: mixes the next `stereo.size() / 2` frames.
    void Render(std::span<float> stereo) { _device.Render(stereo); }

    // For sources and voices.
    void Attach(SoundSource* source);
    void Detach(SoundSource* source);
    unsigned AcquireDeviceSource();
    void ReleaseDeviceSource(unsigned source);

private:
    AudioDevice _device;
    Vec3 _listener{0};
    std::vector<SoundSource*> _sources;
    std::vector<std::shared_ptr<Mixer>> _mixers;
    std::vector<unsigned> _allDeviceSources, _freeDeviceSources;
    bool _reportedFull = false;
};
