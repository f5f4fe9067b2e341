#pragma once
// Sound in the frame loop: once a frame, after everything has moved, the listener and every source
// take their objects' positions and the engine moves its clocks and blends on.
#include <memory>
#include <vector>

#include "platform/App.h"
#include "platform/audio/AudioEngine.h"

class AudioListener;
class AudioSource;

class AudioSystem : public AppSystem {
public:
    /// What the next app opens. Speakers by default (silent when SDL_AUDIODRIVER is "dummy", as in
    /// the tests); the driver and tests that listen set Silent or Loopback before making the app.
    static inline AudioOutput requestedOutput = AudioOutput::Speakers;

    AudioSystem();
    ~AudioSystem() override;

    /// The running app's sound, or null when there is no app.
    static AudioSystem* Find();

    AudioEngine& Engine() { return *_engine; }

    void EndFrame() override;
    void AppPaused(bool paused) override;
    void Quit() override;

    // For the components.
    void Add(AudioSource* source) { _sources.push_back(source); }
    void Remove(AudioSource* source);
    void ListenerOn(AudioListener* listener);
    void ListenerOff(AudioListener* listener);

private:
    std::unique_ptr<AudioEngine> _engine;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;  // the last one hears
};

/// Declares the sound components and assets; part of the platform's registration.
void RegisterAudioTypes();
