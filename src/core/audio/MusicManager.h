#pragma once
// The music player beside the effects player: one track and one ambience at a time, each on its own
// source. A track is not looped by its source; a routine starts it again 5 s after it has run out,
// and every start goes through a short blend from the quiet-music snapshot to the normal one.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioClip;
class AudioSource;
class MixerSnapshot;

class MusicManager : public SceneComponent {
public:
    MEMBER_ENUM(MusicType, Anthem, HappyFlight, BellsFlight, MachineFlight, Racing, Rithmic)
    MEMBER_ENUM(AmbientType, Forest, Machine)

    static void Describe(Type<MusicManager>& type);

    /// Chooses the track; with `_play` starts it, unless it is the one already playing and
    /// `forceStart` is off.
    void SetMusicType(MusicType _type, bool _play, float _delay, bool forceStart);
    /// Chooses the ambience; a type without a clip of its own keeps the clip chosen before.
    void SetAmbientType(AmbientType _type, bool _play, float _delay);
    /// Starts the track through the quiet-to-normal blend. A start already under way is not cut
    /// short, so two quick calls start the track twice.
    void PlayMusic(float delay);
    void PlayAmbient(float delay);
    /// Turns the music down, leaving the track and the replay cycle running.
    void SilenceMusic();
    void StopMusic();
    void SetupAudio();

    /// The clip a track type selects; null for a value outside the list.
    AudioClip* TrackOf(MusicType type) const;

    Ref<AudioSource> musicSource;
    Ref<AudioSource> ambientSource;  // its looping is its own setting
    MixerSnapshot* normalVolumeMix = nullptr;
    MixerSnapshot* quietMusicMix = nullptr;
    MixerSnapshot* quietAllMix = nullptr;
    float musicTransitionTime = 0.5f;  // seconds of blend to normalVolumeMix when a track starts
    AudioClip* Music_Anthem = nullptr;
    AudioClip* Music_HappyFlight = nullptr;
    AudioClip* Music_BellsFlight = nullptr;
    AudioClip* Music_Mechanical = nullptr;
    AudioClip* Music_Racing = nullptr;
    AudioClip* Music_Rithmic = nullptr;
    AudioClip* Ambient_Forest = nullptr;
    AudioClip* Ambient_Machine = nullptr;
    AudioClip* activeMusic = nullptr;
    AudioClip* activeAmbient = nullptr;
    AmbientType activeAmbientType = AmbientType::Forest;
    bool _playMusic = false;   // the replay routine keeps restarting the track while set
    float _musicDuration = 0;  // seconds: the track's length when it was last started

private:
    void OnStart() override;
    ResumableRoutine SwitchMusic(float delay);
    ResumableRoutine ReplayMusic();
    ResumableRoutine StartAmbientLater(float delay);

    RoutineHandle _checkAudioLoop;
};
