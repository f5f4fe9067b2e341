#include "core/audio/RegisterAudio.h"

#include "core/audio/AudioObject.h"
#include "core/audio/AudioTrigger.h"
#include "core/audio/MusicManager.h"
#include "core/audio/PIPAudioSource.h"
#include "core/audio/SFXAudioManager.h"
#include "core/audio/SFX_Trigger.h"
#include "core/audio/SFX_TriggerStopper.h"
#include "core/audio/SoundsCatalog.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"

void RegisterAudio() {
    RegisterRecord<PIPAudioSource>("PIPAudioSource");
    RegisterDataAsset<SoundsCatalog>("SoundsCatalog");
    RegisterComponent<SFXAudioManager>("SFXAudioManager");
    RegisterComponent<MusicManager>("MusicManager");
    RegisterComponent<AudioObject>("AudioObject");
    RegisterComponent<SFX_Trigger>("SFX_Trigger");
    RegisterComponent<SFX_TriggerStopper>("SFX_TriggerStopper");
    RegisterComponent<AudioTrigger>("AudioTrigger");
}
