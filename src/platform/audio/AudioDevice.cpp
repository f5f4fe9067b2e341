/*
 * Owns the process's one OpenAL device and context, either for the speakers or for rendering into
 * memory. The constructor opens it, registers the object as current and raises the generation. A
 * failed open only logs and leaves an object without a context, whose Render gives silence.
 * `_render` is set for a loopback device alone, and Render and SetSuspended tell the two kinds
 * apart by it.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/Log.h"

namespace {
AudioDevice* g_current = nullptr;
// Not reset on close, so the first device is 1 and the next one opened is 2.
int g_generation = 0;
// Shared by both failures in Open, so repeated tries give one warning.
bool g_reportedSilence = false;

// Room for every positional source a busy level has, plus one-shots; stereo clips are few.
constexpr ALCint MonoSources = 200;
constexpr ALCint StereoSources = 56;
}  // namespace

AudioDevice::AudioDevice(AudioOutput output, const std::string& deviceName) : _output(output) {
    // The current context is shared by the whole process, so a second device would take it from
    // the first. Returning here leaves `_context` null, and the later Close does nothing.
    if (g_current) {
        Log::Error("audio: a second device was asked for while one is open; this one stays silent");
        return;
    }
    if (output == AudioOutput::Speakers) Open(deviceName);
    if (output == AudioOutput::Loopback) OpenLoopback();
    // A failed open must not register: `g_current` stays null so that another device can still be
    // made, and the AL call below would have no context to act on.
    if (!IsOpen()) return;
    g_current = this;
    ++g_generation;
    // Distances are worked out per source (linear roll-off between two distances, blended by how
    // positional a source is), so the library only pans.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() { Close(); }

void AudioDevice::Open(const std::string& deviceName) {
    // Null asks OpenAL for the default device.
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        if (!g_reportedSilence) {
            Log::Warning("audio: no sound device could be opened; the game runs silent");
            g_reportedSilence = true;
        }
        return;
    }
    const ALCint attributes[] = {ALC_MONO_SOURCES, MonoSources, ALC_STEREO_SOURCES, StereoSources, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context goes first, since a device that still has one cannot be closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (!g_reportedSilence) {
            Log::Warning("audio: the sound device would not start; the game runs silent");
            g_reportedSilence = true;
        }
        return;
    }
    _device = device;
    _context = context;
}

void AudioDevice::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Error("audio: the loopback device is not available");
        return;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) {
        Log::Error("audio: the loopback device would not open");
        return;
    }
    // Plain stereo panning and no limiter, so that rendered levels are exactly the gains asked for.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 MonoSources,
                                 ALC_STEREO_SOURCES,
                                 StereoSources,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Error("audio: the loopback device would not take float stereo at {} Hz", LoopbackRate);
        return;
    }
    _device = device;
    _context = context;
    _render = reinterpret_cast<void*>(render);
}

void AudioDevice::Close() {
    if (!_context) return;
    // A context may not be destroyed while it is current, so it is released before anything else.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
    _context = _device = _render = nullptr;
    // A device that never registered must not clear the entry of the one that did.
    if (g_current == this) g_current = nullptr;
}

void AudioDevice::Render(std::span<float> stereo) {
    if (!_render) {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
        return;
    }
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(_render);
    // OpenAL counts frames here, not floats: 960 floats are 480 stereo frames.
    render(static_cast<ALCdevice*>(_device), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void AudioDevice::SetSuspended(bool suspended) {
    // A loopback device moves on only when Render is called, so there is nothing to pause.
    if (!_device || _render || suspended == _suspended) return;
    auto* device = static_cast<ALCdevice*>(_device);
    if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return;
    auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
    auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
    if (suspended && pause) pause(device);
    if (!suspended && resume) resume(device);
    _suspended = suspended;
}

AudioDevice* AudioDevice::Current() { return g_current; }
// 0 means no device is open. A number kept from an earlier device differs from that of a later
// one, so the two can be told apart.
int AudioDevice::Generation() { return g_current ? g_generation : 0; }
