/*
 * Plays the game's sound effects from a catalogue and runs the jetpack's looping sound. Play_SFX
 * finds the entry for an identifier, picks one of its clips and passes it to PlaySound, which
 * sends it to the shared one-shot source. The jetpack loop has a source of its own, while its on
 * and off sounds use the one-shot path. Mixer snapshots fade the jetpack and the whole mix, and
 * StopSFX fades first and silences both sources later.
 */
#include "core/audio/SFXAudioManager.h"

#include "core/audio/SoundsCatalog.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Random.h"
#include "platform/Scene.h"

void SFXAudioManager::Describe(Type<SFXAudioManager>& type) {
    type.Base<Singleton<SFXAudioManager>>();
    type.FIELD(catalog).FIELD(sfxSource).FIELD(source).FIELD(jetpackSource).FIELD(SFXMixer);
    type.FIELD(jetpack_onMix).FIELD(jetpack_offMix).FIELD(quietAllMix).FIELD(normalAllMix);
    type.FIELD(jetpackOn).FIELD(jetpackOff).FIELD(jetpackLoop);
    type.FIELD(jetpackOnVolume).FIELD(jetpackLoopVolume).FIELD(jetpackOffVolume).FIELD(CanPlayHitSFX);
    type.FIELD(lastClip).FIELD(lastVolume).FIELD(oneShotCount);
    type.ACTION(Play_SFX).ACTION(GetSFX).ACTION(ReturnAudioClipVolume).ACTION(StopOneShot);
    type.ACTION(EnableHitSFX).ACTION(Pause_SFX).ACTION(Continue_SFX).ACTION(EnableJetpack);
    type.ACTION(DisableJetpack).ACTION(StopSFX).ACTION(EnableSFX).ACTION(TurnOffSFX);
}

// The methods below play through source, not sfxSource, so one-shots stay silent until this has
// run.
void SFXAudioManager::OnCreate() { source = sfxSource; }

bool SFXAudioManager::HasBothSources() const { return source && jetpackSource; }

// Returns 0 both for a match in the first entry and for no match at all, so the result alone does
// not show whether the identifier exists. If a tag occurs twice, the first entry wins.
int SFXAudioManager::GetSFX(SFXenums _sfx) const {
    if (!catalog) return 0;
    for (size_t i = 0; i < catalog->Sources.size(); ++i)
        if (catalog->Sources[i].sfxTag == _sfx) return int(i);
    return 0;
}

// The test for an empty list is needed because GetSFX returns 0 even then, which would index past
// the end. An unknown identifier yields the first entry, not null.
const PIPAudioSource* SFXAudioManager::Entry(SFXenums _sfx) const {
    if (!catalog || catalog->Sources.empty()) return nullptr;
    return &catalog->Sources[size_t(GetSFX(_sfx))];
}

void SFXAudioManager::Play_SFX(SFXenums _sfx, int _nr) {
    // This test has to come before the lookup, where an identifier without an entry would turn
    // into the first entry's sound.
    if (_sfx == SFXenums::none) return;
    const PIPAudioSource* entry = Entry(_sfx);
    if (!entry || entry->Sources.empty()) return;
    // Only a real clip number picks; anything else (a number past the entry's clips, or below 0)
    // falls back to a random clip instead of reading outside the list.
    int count = int(entry->Sources.size());
    // With three clips, number 2 picks the third, while 3 or -1 picks at random. The random pick
    // relies on Range leaving out its upper bound.
    AudioClip* clip = _nr >= 0 && _nr < count ? entry->Sources[size_t(_nr)]
                                              : entry->Sources[size_t(Random::Range(0, count))];
    PlaySound(clip, entry->Volume, false);
}

AudioClip* SFXAudioManager::ReturnAudioClip(SFXenums _sfx) const {
    if (_sfx == SFXenums::none) return nullptr;
    const PIPAudioSource* entry = Entry(_sfx);
    return entry ? ReturnAudioClip(&entry->Sources) : nullptr;
}

AudioClip* SFXAudioManager::ReturnAudioClip(const std::vector<AudioClip*>* clipList) {
    if (!clipList || clipList->empty()) return nullptr;
    return (*clipList)[size_t(Random::Range(0, int(clipList->size())))];
}

// Gives 1 for none and when there is no entry to read, so callers get a usable volume without a
// catalogue.
float SFXAudioManager::ReturnAudioClipVolume(SFXenums _sfx) const {
    if (_sfx == SFXenums::none) return 1;
    const PIPAudioSource* entry = Entry(_sfx);
    return entry ? entry->Volume : 1;
}

// Prepares a source but does not start it. The parameter hides the member of the same name, so the
// manager's own source is untouched. The clip is picked once, here, so a looping source repeats
// that one clip.
void SFXAudioManager::SetUpPositional(AudioSource& source, SFXenums _sfx, float nearDistance,
                                      float farDistance, bool loop) const {
    source.MakePositional(nearDistance, farDistance, SFXMixer);
    source.loop = loop;
    source.volume = ReturnAudioClipVolume(_sfx);
    source.clip = ReturnAudioClip(_sfx);
}

void SFXAudioManager::PlaySound(const std::vector<AudioClip*>* clipList, float vol, bool _loop) {
    if (_loop) return;
    if (AudioClip* clip = ReturnAudioClip(clipList)) PlaySound(clip, vol, false);
}

void SFXAudioManager::PlaySound(AudioClip* clip, float vol, bool _loop) {
    // Requests with _loop set are ignored, as are those without a clip or source; the fields below
    // therefore record only sounds that are really passed on.
    if (_loop || !clip || !source) return;
    lastClip = clip;
    lastVolume = vol == 0 ? 1.0f : vol;
    ++oneShotCount;
    source->PlayOnce(clip, lastVolume);
}

void SFXAudioManager::StopOneShot() {
    if (source) source->Stop();
}

void SFXAudioManager::EnableHitSFX() { CanPlayHitSFX = true; }

void SFXAudioManager::Pause_SFX() {
    // Only one-shots are paused; the jetpack loop on its own source runs on.
    if (source) source->Pause();
}

void SFXAudioManager::Continue_SFX() {
    if (source) source->Resume();
}

void SFXAudioManager::EnableJetpack() {
    if (!HasBothSources()) return;
    // The on sound and the blend happen on each call, even while the loop is already running; only
    // the loop's setup is skipped then.
    Play_SFX(SFXenums::Jetpack_On, -1);
    if (jetpack_onMix) jetpack_onMix->BlendTo(jetpackOn);
    if (jetpackSource->IsPlaying()) return;
    const PIPAudioSource* entry = Entry(SFXenums::JetpackLoop);
    // The loop takes the entry's first clip rather than a random one, so it sounds the same at
    // each start.
    jetpackSource->clip = entry && !entry->Sources.empty() ? entry->Sources.front() : nullptr;
    jetpackSource->volume = entry ? entry->Volume : 1;
    jetpackSource->loop = true;
    jetpackSource->Play();
}

void SFXAudioManager::DisableJetpack() {
    if (!HasBothSources()) return;
    // The off sound goes through source, so stopping jetpackSource next ends the loop without
    // stopping it.
    Play_SFX(SFXenums::JetpackOff, -1);
    jetpackSource->Stop();
    if (jetpack_offMix) jetpack_offMix->BlendTo(jetpackOff);
}

// Fades the whole mix over 1.5 s and stops the sources when the fade is done: called at 10 s, it
// silences them at 11.5 s.
void SFXAudioManager::StopSFX() {
    if (!HasBothSources()) return;
    if (quietAllMix) quietAllMix->BlendTo(1.5f);
    // Its off sound is heard while the mix fades.
    if (jetpackSource->IsPlaying()) DisableJetpack();
    // The call is made by name, so the text must follow if TurnOffSFX is renamed.
    CallLater("TurnOffSFX", 1.5f);
}

void SFXAudioManager::EnableSFX() {
    if (!HasBothSources()) return;
    if (normalAllMix) normalAllMix->BlendTo(1);
}

// Each source is tested on its own, so one that is absent does not keep the other from being
// stopped.
void SFXAudioManager::TurnOffSFX() {
    if (source) source->Stop();
    if (jetpackSource) jetpackSource->Stop();
}
