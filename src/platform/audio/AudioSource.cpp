/*
 * Ties a scene component to the SoundSource that does the playing, which is made in OnCreate when
 * an app's AudioSystem exists and freed in OnDestroyed. The component's public fields are the
 * settings; Sync copies them across before playing, seeking or activating, and AudioSystem calls
 * it again each frame. Without a SoundSource the calls do nothing and the queries give false or 0.
 */
#include "platform/AudioSource.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSource.h"

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Find()) system->Remove(this);
}

AudioSource& AudioSource::OnObject(SceneObject& object) {
    if (auto* source = object.GetComponent<AudioSource>()) return *source;
    return *object.AddComponent<AudioSource>();
}

void AudioSource::MakePositional(float nearDistance, float farDistance, MixerGroup* group) {
    playOnCreation = false;
    spatialBlend = 1;
    minDistance = nearDistance;
    maxDistance = farDistance;
    rolloff = AudioRolloff::Linear;
    output = group;
}

void AudioSource::OnCreate() {
    AudioSystem* system = AudioSystem::Find();
    // The second test keeps a repeated call from replacing the sound and listing this component
    // twice.
    if (!system || _sound) return;
    _sound = std::make_unique<SoundSource>(system->Engine());
    system->Add(this);
}

void AudioSource::OnEnabled() {
    if (!_sound) return;
    // Copied first, so that the sound is activated with the current clip, position and
    // playOnCreation.
    Sync();
    _sound->Activate();
}

void AudioSource::OnDisabled() {
    if (_sound) _sound->Deactivate();
}

void AudioSource::OnDestroyed() {
    // Leaves the list before the sound is freed, because AudioSystem::EndFrame calls Sync on each
    // listed source.
    if (AudioSystem* system = AudioSystem::Find()) system->Remove(this);
    _sound.reset();
}

// Needs _sound to exist; callers check it or, like EndFrame, rely on the list holding only created
// sources.
void AudioSource::Sync() {
    SoundSource& s = *_sound;
    s.clip = clip ? clip->Sound() : nullptr;
    s.volume = volume;
    s.loop = loop;
    s.pitch = pitch;
    s.playOnCreation = playOnCreation;
    s.spatialBlend = spatialBlend;
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    // Without a group the default MixerOutput has a gain of 1, so the sound goes straight out.
    s.output = output ? MixerOutput{output->Mixer().Engine(), output->Index()} : MixerOutput{};
    s.position = Object().Position();
}

void AudioSource::Play() {
    if (!_sound || !IsActive()) return;
    Sync();
    _sound->Play();
}

void AudioSource::PlayOnce(AudioClip* sound, float volumeScale) {
    if (!_sound || !IsActive() || !sound) return;
    Sync();
    _sound->PlayOnce(sound->Sound(), volumeScale);
}

void AudioSource::Pause() {
    if (_sound) _sound->Pause();
}

void AudioSource::Resume() {
    if (_sound) _sound->Resume();
}

void AudioSource::Stop() {
    if (_sound) _sound->Stop();
}

bool AudioSource::IsPlaying() const { return _sound && _sound->IsPlaying(); }

float AudioSource::Time() const { return _sound ? _sound->Time() : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (!_sound) return;
    Sync();
    _sound->SetTime(seconds);
}

float AudioSource::Loudness() const { return _sound ? _sound->Loudness() : 0.0f; }
