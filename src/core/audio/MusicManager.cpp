/*
 * Plays one music track and one ambience, each through its own source. SetMusicType and
 * SetAmbientType choose a clip and may start it; a music start runs through PlayMusic into the
 * SwitchMusic routine, which blends, plays and then launches ReplayMusic. ReplayMusic waits out
 * the track and calls PlayMusic again, which closes the cycle. The routines share _playMusic,
 * _musicDuration and the handle _checkAudioLoop, which holds the latest replay routine.
 */
#include "core/audio/MusicManager.h"

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"

void MusicManager::Describe(Type<MusicManager>& type) {
    type.FIELD(musicSource)
        .FIELD(ambientSource)
        .FIELD(normalVolumeMix)
        .FIELD(quietMusicMix)
        .FIELD(quietAllMix);
    type.FIELD(musicTransitionTime).FIELD(Music_Anthem).FIELD(Music_HappyFlight).FIELD(Music_BellsFlight);
    type.FIELD(Music_Mechanical).FIELD(Music_Racing).FIELD(Music_Rithmic).FIELD(Ambient_Forest);
    type.FIELD(Ambient_Machine).FIELD(activeMusic).FIELD(activeAmbient).FIELD(activeAmbientType);
    type.FIELD(_playMusic).FIELD(_musicDuration);
    type.ACTION(SetMusicType).ACTION(SetAmbientType).ACTION(PlayMusic).ACTION(PlayAmbient);
    type.ACTION(SilenceMusic).ACTION(StopMusic).ACTION(SetupAudio);
}

void MusicManager::OnStart() { SetupAudio(); }

void MusicManager::SetupAudio() {
    // Both calls pass false for _play, so the clips are only put in place and nothing is heard
    // yet.
    SetAmbientType(AmbientType::Forest, false, 0);
    SetMusicType(MusicType::Anthem, false, 0, false);
}

AudioClip* MusicManager::TrackOf(MusicType type) const {
    switch (type) {
        case MusicType::Anthem:
            return Music_Anthem;
        case MusicType::HappyFlight:
            return Music_HappyFlight;
        case MusicType::BellsFlight:
            return Music_BellsFlight;
        case MusicType::MachineFlight:
            return Music_Mechanical;
        case MusicType::Racing:
            return Music_Racing;
        case MusicType::Rithmic:
            return Music_Rithmic;
    }
    return nullptr;
}

void MusicManager::SetMusicType(MusicType _type, bool _play, float _delay, bool forceStart) {
    if (!musicSource) return;
    AudioClip* track = TrackOf(_type);
    // The comparison is between clips, not types, so two types that share a clip count as the same
    // track. Asking for the playing track again does nothing unless forceStart is set.
    if (track == activeMusic) {
        if (!_play || (musicSource->IsPlaying() && !forceStart)) return;
        PlayMusic(_delay);
        return;
    }
    activeMusic = track;
    musicSource->clip = track;
    if (_play) PlayMusic(_delay);
}

void MusicManager::SetAmbientType(AmbientType _type, bool _play, float _delay) {
    if (!ambientSource) return;
    activeAmbientType = _type;
    if (_type == AmbientType::Forest) activeAmbient = Ambient_Forest;
    if (_type == AmbientType::Machine) activeAmbient = Ambient_Machine;
    ambientSource->clip = activeAmbient;
    if (_play) PlayAmbient(_delay);
}

void MusicManager::PlayMusic(float delay) {
    if (!musicSource) return;
    // The source must not loop, because ReplayMusic does the repeating and leaves a pause between
    // rounds.
    musicSource->loop = false;
    _playMusic = true;
    StartRoutine(SwitchMusic(delay));
}

// Ambience has no blend and no replay routine; a delay of 0 or less starts it at once.
void MusicManager::PlayAmbient(float delay) {
    if (!ambientSource) return;
    if (delay > 0)
        StartRoutine(StartAmbientLater(delay));
    else
        ambientSource->Play();
}

void MusicManager::SilenceMusic() {
    // The quiet lasts only until the next start of a track, since SwitchMusic blends back to
    // normalVolumeMix.
    if (quietMusicMix) quietMusicMix->BlendTo(0.5f);
}

void MusicManager::StopMusic() {
    // Ending the replay routine prevents the next round. The source itself is not stopped here,
    // only blended down.
    StopRoutine(_checkAudioLoop);
    if (quietMusicMix) quietMusicMix->BlendTo(0.25f);
    _playMusic = false;
}

ResumableRoutine MusicManager::SwitchMusic(float delay) {
    // A delay postpones the whole switch; every caller in the game passes 0.
    if (delay > 0) co_await Seconds(delay);
    if (!musicSource) co_return;
    // SetupAudio only chooses clips, so it cannot start a second switch from here; it also sets
    // the ambience back to Forest.
    if (!musicSource->clip) SetupAudio();
    _musicDuration = musicSource->clip ? musicSource->clip->Length() : 0;
    if (quietMusicMix) quietMusicMix->BlendTo(0.25f);
    // Half a second covers the 0.25 s blend to quiet, so the new start falls into the turned-down
    // mix.
    co_await Seconds(0.5f);
    // The routine stopped here may be the very one that asked for this start. Left running, it
    // would go on beside the new one and each would restart the track.
    StopRoutine(_checkAudioLoop);
    if (normalVolumeMix) normalVolumeMix->BlendTo(musicTransitionTime);
    // The source is tested again because it may have gone during the wait.
    if (!musicSource) co_return;
    musicSource->Play();
    _checkAudioLoop = StartRoutine(ReplayMusic());
}

ResumableRoutine MusicManager::ReplayMusic() {
    while (_playMusic) {
        // For a 60 s track the wait is 65 s, and SwitchMusic adds 0.5 s before the sound returns.
        co_await Seconds(_musicDuration + 5);
        PlayMusic(0);
        // SwitchMusic normally stops this routine 0.5 s after the call above, during the next
        // round's long wait.
        co_await NextFrame();
    }
}

ResumableRoutine MusicManager::StartAmbientLater(float delay) {
    co_await Seconds(delay);
    if (ambientSource) ambientSource->Play();
}
