#pragma once
// A sound that sits on an object and is heard from where the object is. Settings are read every
// frame. Whether it is playing follows the app's clock, also when there is no sound device.
#include <memory>

#include "platform/Enum.h"
#include "platform/SceneComponent.h"

class AudioClip;
class MixerGroup;
class SoundSource;

/// How a positional sound fades with distance between minDistance and maxDistance.
ENUM(AudioRolloff, Linear)

class AudioSource : public SceneComponent {
public:
    static void Describe(Type<AudioSource>& type) {
        type.FIELD(clip).FIELD(volume).FIELD(loop).FIELD(pitch).FIELD(playOnCreation).FIELD(spatialBlend);
        type.FIELD(minDistance).FIELD(maxDistance).FIELD(rolloff).FIELD(output);
        type.ACTION(Play).ACTION(PlayOnce).ACTION(Pause).ACTION(Resume).ACTION(Stop);
        type.ACTION(IsPlaying).ACTION(Time).ACTION(SetTime);
    }

    AudioSource();
    ~AudioSource() override;

    /// The object's audio source, added when it has none.
    static AudioSource& OnObject(SceneObject& object);
    /// Sets the source up as a sound placed in the world, the way level pieces want theirs: not
    /// playing on creation, fully positional, linear roll-off between the distances, sent to `group`.
    void MakePositional(float nearDistance, float farDistance, MixerGroup* group);

    /// Plays the clip from its start; nothing while the component is not active.
    void Play();
    /// Plays `sound` once over whatever plays here, at `volumeScale` times the volume.
    void PlayOnce(AudioClip* sound, float volumeScale);
    void Pause();
    void Resume();
    /// Stops the clip and every one-shot.
    void Stop();
    /// The clip or a one-shot is sounding (not paused).
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);
    /// Volume after the mixer and the distance to the listener, 0..1: what is heard of it.
    float Loudness() const;

    AudioClip* clip = nullptr;
    float volume = 1;  // 0..1
    bool loop = false;
    float pitch = 1;             // 2 is an octave up and twice as fast
    bool playOnCreation = true;  // plays as soon as the component is enabled
    float spatialBlend = 0;      // 0 heard alike everywhere, 1 fully placed at the object
    float minDistance = 1;       // world units: full volume up to here
    float maxDistance = 500;     // world units: silent from here
    AudioRolloff rolloff = AudioRolloff::Linear;
    MixerGroup* output = nullptr;  // straight to the speakers when empty

private:
    friend class AudioSystem;
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    /// Copies the settings and the object's position to the engine's source.
    void Sync();

    std::unique_ptr<SoundSource> _sound;
};
