/*
 * Looks up both players once, at creation, and hands them out as plain pointers, so they must sit
 * on this same object.
 */
#include "core/audio/AudioObject.h"

#include "core/audio/MusicManager.h"
#include "core/audio/SFXAudioManager.h"
#include "platform/SceneObject.h"

void AudioObject::OnCreate() {
    thisInstance = &Object();
    music = GetComponent<MusicManager>();
    audio = GetComponent<SFXAudioManager>();
}

MusicManager* AudioObject::Music() const { return music.Get(); }

SFXAudioManager* AudioObject::Audio() const { return audio.Get(); }
