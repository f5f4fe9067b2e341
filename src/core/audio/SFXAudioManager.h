#pragma once
// The effects player on the main scene's audio object: plays an identifier as a one-shot, hands out
// clips and volumes to components with positional sources of their own, runs the jetpack's loop on a
// second source, and mutes or restores the effects through the mixer's snapshots.
#include <vector>

#include "core/audio/SFXenums.h"
#include "core/services/Singleton.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioClip;
class AudioSource;
class MixerGroup;
class MixerSnapshot;
class SoundsCatalog;
struct PIPAudioSource;

class SFXAudioManager : public Singleton<SFXAudioManager> {
public:
    static void Describe(Type<SFXAudioManager>& type);

    /// Plays `_sfx` once on `source`: clip `_nr` of its entry, or a random one for -1 (or any number
    /// the entry has no clip for).
    void Play_SFX(SFXenums _sfx, int _nr = -1);
    /// Index of the first entry tagged `_sfx`; 0 when none is.
    int GetSFX(SFXenums _sfx) const;
    /// A random clip of the identifier's entry; null for `none` or an entry without clips.
    AudioClip* ReturnAudioClip(SFXenums _sfx) const;
    /// A random clip of the list; null for a missing or empty list.
    static AudioClip* ReturnAudioClip(const std::vector<AudioClip*>* clipList);
    /// The entry's volume; 1 for `none`.
    float ReturnAudioClipVolume(SFXenums _sfx) const;
    /// Readies another component's source to play `_sfx` in the world: positional between the two
    /// distances and sent to SFXMixer, with the entry's volume and a random clip of it.
    void SetUpPositional(AudioSource& source, SFXenums _sfx, float nearDistance, float farDistance,
                         bool loop) const;
    /// A random clip of the list as a one-shot at `vol` (0 plays at 1). Loops are not one-shots, so
    /// `_loop` plays nothing.
    void PlaySound(const std::vector<AudioClip*>* clipList, float vol, bool _loop);
    void PlaySound(AudioClip* clip, float vol, bool _loop);
    void StopOneShot();
    void EnableHitSFX();
    void Pause_SFX();
    void Continue_SFX();
    void EnableJetpack();
    void DisableJetpack();
    /// Fades every effect out over 1.5 s and stops both sources when the fade is done; the effects
    /// stay muted until EnableSFX.
    void StopSFX();
    void EnableSFX();
    void TurnOffSFX();

    SoundsCatalog* catalog = nullptr;
    Ref<AudioSource> sfxSource;
    Ref<AudioSource> source;  // taken from sfxSource at creation
    Ref<AudioSource> jetpackSource;
    MixerGroup* SFXMixer = nullptr;  // where positional effects of other components are sent
    MixerSnapshot* jetpack_onMix = nullptr;
    MixerSnapshot* jetpack_offMix = nullptr;
    MixerSnapshot* quietAllMix = nullptr;
    MixerSnapshot* normalAllMix = nullptr;
    float jetpackOn = 0.1f;   // seconds of blend to jetpack_onMix
    float jetpackOff = 0.5f;  // seconds of blend to jetpack_offMix
    float jetpackLoop = 0.5f;
    float jetpackOnVolume = 0.4f;
    float jetpackLoopVolume = 1;
    float jetpackOffVolume = 0.4f;
    bool CanPlayHitSFX = true;
    // What the one-shot source was last given, for the driver and tests: the sources themselves do
    // not tell one one-shot from another.
    AudioClip* lastClip = nullptr;
    float lastVolume = 0;
    int oneShotCount = 0;

private:
    void OnCreate() override;
    /// The entry serving `_sfx`, or null when the catalogue is missing or empty.
    const PIPAudioSource* Entry(SFXenums _sfx) const;
    bool HasBothSources() const;
};
