#pragma once
// The sound output: a real device, a loopback device that mixes into memory on request (tests), or
// nothing. Without a device every source still keeps its own clock, so
// the game behaves the same with or without sound.
#include <span>
#include <string>

enum class AudioOutput {
    Speakers,  // the system's default output, or silence when there is none
    Loopback,  // mixes only when Render is called, as 32-bit float stereo
    Silent,
};

class AudioDevice {
public:
    static constexpr int LoopbackRate = 48000;  // frames per second of Render's output

    /// `deviceName` picks a named output for Speakers; empty takes the default.
    explicit AudioDevice(AudioOutput output, const std::string& deviceName = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// False when the game runs silent (asked for, or no device could be opened).
    bool IsOpen() const { return _context != nullptr; }
    AudioOutput Output() const { return _output; }

    /// Loopback only: mixes `stereo.size() / 2` frames, left and right interleaved. Fills zeros otherwise.
    void Render(std::span<float> stereo);

    /// Stops and restarts the hardware while the app is in the background; sources keep their state.
    void SetSuspended(bool suspended);

    /// The device that AL calls go to, or null. Only one is open at a time.
    static AudioDevice* Current();
    /// Counts opened devices, so that a sound buffer made on an earlier device is never freed on a
    /// later one that happens to reuse its number.
    static int Generation();

private:
    void Open(const std::string& deviceName);
    void OpenLoopback();
    void Close();

    AudioOutput _output;
    void* _device = nullptr;   // ALCdevice
    void* _context = nullptr;  // ALCcontext
    void* _render = nullptr;   // the loopback render entry point
    bool _suspended = false;
};
