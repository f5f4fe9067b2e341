#pragma once
// A place that sounds: its own clip (played, looped, paused, sought), and one-shots laid over it
// that share its settings but not its clip. Settings are plain fields, read every frame.
#include <array>
#include <memory>

#include "platform/Math.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

class AudioEngine;
class SoundClip;

class SoundSource {
public:
    explicit SoundSource(AudioEngine& engine);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    std::shared_ptr<const SoundClip> clip;  // changing it while it plays stops it
    float volume = 1;                       // 0..1
    bool loop = false;
    float pitch = 1;             // speed and frequency factor, 0..10; 2 is an octave up, twice as fast
    bool playOnCreation = true;  // Activate plays the clip
    Vec3 position{0};            // world units
    float spatialBlend = 0;      // 0 heard everywhere alike, 1 fully placed in the world
    float minDistance = 1;       // world units; full volume up to here
    float maxDistance = 500;     // world units; silent from here, linearly in between
    MixerOutput output;

    /// Plays the clip from the start (or from where SetTime put it while stopped).
    void Play();
    /// Plays a clip once over whatever plays, at `volumeScale` times the volume. The oldest
    /// one-shot makes room when too many are already sounding.
    void PlayOnce(std::shared_ptr<const SoundClip> sound, float volumeScale = 1);
    void Pause();
    void Resume();
    /// Stops the clip and every one-shot.
    void Stop();

    /// True while the clip or a one-shot sounds; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// The object came alive or was switched on: plays when `playOnCreation` is set and nothing plays.
    void Activate();
    /// Switched off: stops, and ignores Play until activated again.
    void Deactivate();
    bool IsActive() const { return _active; }

    /// Volume times mixer gain times distance gain, as last applied; what a listener hears of it.
    float Loudness() const { return _loudness; }

    /// Advances the clocks by `seconds` of real frame time and applies settings; the engine calls it.
    void Update(float seconds);
    /// The engine is going away: stop and forget it.
    void Detach();

private:
    static constexpr int MaxVoices = 8;  // the clip plus seven one-shots
    void ApplyAll();

    AudioEngine* _engine;
    std::array<Voice, MaxVoices> _voices;  // [0] plays the clip
    float _startTime = 0;
    bool _active = true;
    float _loudness = 0;
};
