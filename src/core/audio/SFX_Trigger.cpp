/*
 * Creation runs SetupSource, which puts the settings and one random clip of Effect on the object's
 * source. After that, overlaps and contacts with the player both end in Play, where two latches
 * decide what is heard. _firedSFX is set at the first touch and stays set, while _firedEffect is
 * cleared by StartConditions each time the global reset event fires.
 */
#include "core/audio/SFX_Trigger.h"

#include "core/audio/SFXAudioManager.h"
#include "core/game/Globals.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/SceneObject.h"

void SFX_Trigger::Describe(Type<SFX_Trigger>& type) {
    type.FIELD(audioSource).FIELD(minDistance).FIELD(maxDistance).FIELD(customVolume).FIELD(spatialBlend);
    type.FIELD(Effect)
        .FIELD(EffectOnTrigger)
        .FIELD(StartOnPlay)
        .FIELD(Loop)
        .FIELD(_firedEffect)
        .FIELD(_firedSFX);
    type.ACTION(SetupSource).ACTION(StartConditions).ACTION(Play);
}

void SFX_Trigger::OnCreate() { SetupSource(); }

void SFX_Trigger::SetupSource() {
    if (!audioSource) audioSource = &AudioSource::OnObject(Object());
    SFXAudioManager* player = SFXAudioManager::Instance();
    // Without an effects player the source is still made positional, only with no mixer group.
    audioSource->MakePositional(minDistance, maxDistance, player ? player->SFXMixer : nullptr);
    // Set after MakePositional, so the authored blend, loop and volume are what the source ends up
    // with.
    audioSource->spatialBlend = spatialBlend;
    audioSource->loop = Loop;
    audioSource->volume = customVolume;
    if (Effect == SFXenums::none || !player) return;
    // The clip is drawn once here, so later starts repeat it until SetupSource runs again. If none
    // is found, the source keeps the clip it had.
    if (AudioClip* clip = player->ReturnAudioClip(Effect)) audioSource->clip = clip;
}

void SFX_Trigger::OnEnabled() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        // Removing first keeps a single subscription even if the component is enabled twice in a
        // row.
        globals->OnResetEvent.Remove(this, &SFX_Trigger::StartConditions);
        globals->OnResetEvent.Add(this, &SFX_Trigger::StartConditions);
    }
}

void SFX_Trigger::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &SFX_Trigger::StartConditions);
}

void SFX_Trigger::OnStart() {
    if (StartOnPlay && audioSource) audioSource->Play();
}

void SFX_Trigger::StartConditions() { _firedEffect = false; }

void SFX_Trigger::OnOverlapBegin(Collider2D& other) {
    if (other.HasTag("Player")) Play();
}

void SFX_Trigger::OnContactBegin(const Contact2D& contact) {
    if (contact.other && contact.other->HasTag("Player")) Play();
}

void SFX_Trigger::Play() {
    // A source that starts on play is left alone by touches; only EffectOnTrigger can then sound.
    if (!StartOnPlay && Effect != SFXenums::none && !_firedSFX) {
        _firedSFX = true;
        if (audioSource) audioSource->Play();
    }
    if (EffectOnTrigger != SFXenums::none && !_firedEffect) {
        _firedEffect = true;
        if (SFXAudioManager* player = SFXAudioManager::Instance()) player->Play_SFX(EffectOnTrigger, -1);
    }
}
