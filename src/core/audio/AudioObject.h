#pragma once
// The main scene's audio object: how the rest of the game reaches the music player and the effects
// player, both found on the same object when it is created.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class MusicManager;
class SFXAudioManager;

class AudioObject : public SceneComponent {
public:
    static void Describe(Type<AudioObject>& type) { type.FIELD(music).FIELD(audio).FIELD(thisInstance); }

    MusicManager* Music() const;
    SFXAudioManager* Audio() const;

    Ref<MusicManager> music;
    Ref<SFXAudioManager> audio;
    Ref<SceneObject> thisInstance;

private:
    void OnCreate() override;
};
