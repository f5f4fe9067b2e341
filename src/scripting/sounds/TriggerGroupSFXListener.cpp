/*
 * Turns the state of a trigger group into sound. SetStartValues registers Triggered with the
 * manager and applies startOn; after that, a toggle makes Triggered read the group and call Apply.
 * Apply hands over to PlaySFX, which runs the start and loop clips as a routine, or to StopSFX,
 * which ends that routine and plays the end clip. They share _sources, filled by CreateAudioSource
 * or by hand.
 */
#include "scripting/sounds/TriggerGroupSFXListener.h"

#include "core/audio/SFXAudioManager.h"
#include "core/game/Globals.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scripting/groups/TriggerGroupManager.h"

void TriggerGroupSFXListener::Describe(Type<TriggerGroupSFXListener>& type) {
    type.FIELD(triggerManager).FIELD(startOn).FIELD(groupInt).FIELD(SFX_Start).FIELD(SFX_Loop).FIELD(SFX_End);
    type.FIELD(_minValue).FIELD(_maxValue).FIELD(_pitch).FIELD(LoopDelay).FIELD(isOn).FIELD(_sources);
    type.FIELD(MasterGroupString).FIELD(didSetup);
    type.ACTION(SetStartValues)
        .ACTION(Triggered)
        .ACTION(PlaySFX)
        .ACTION(StopSFX)
        .ACTION(CreateAudioSource)
        .ACTION(GetManager)
        .ACTION(CreateMasterGroupList);
}

void TriggerGroupSFXListener::OnEnabled() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &TriggerGroupSFXListener::SetStartValues);
        globals->OnResetEvent.Add(this, &TriggerGroupSFXListener::SetStartValues);
    }
}

void TriggerGroupSFXListener::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &TriggerGroupSFXListener::SetStartValues);
}

void TriggerGroupSFXListener::OnStart() {
    CreateAudioSource();
    SetStartValues();
}

void TriggerGroupSFXListener::GetManager() {
    // A manager already known is kept; otherwise one above this object is preferred to any other
    // in the scene.
    if (triggerManager) return;
    triggerManager = Object().GetComponentInParent<TriggerGroupManager>();
    if (!triggerManager) triggerManager = FindAnyOfType<TriggerGroupManager>();
}

void TriggerGroupSFXListener::CreateMasterGroupList() {
    GetManager();
    MasterGroupString.clear();
    if (TriggerGroupManager* manager = triggerManager.Get())
        for (const auto& group : manager->GroupList) MasterGroupString.push_back(group.GroupName);
}

void TriggerGroupSFXListener::CreateAudioSource() {
    // With didSetup the list stays as it was given, even when empty; the sound methods then loop
    // over nothing.
    if (didSetup) return;
    SceneObject* holder = Object().CreateChild("GroupSound");
    holder->SetLocalPosition(Vec3(0));
    AudioSource* source = holder->AddComponent<AudioSource>();
    SFXAudioManager* player = SFXAudioManager::Instance();
    source->MakePositional(_minValue, _maxValue, player ? player->SFXMixer : nullptr);
    source->pitch = _pitch;
    _sources = {source};
}

void TriggerGroupSFXListener::SetStartValues() {
    GetManager();
    if (TriggerGroupManager* manager = triggerManager.Get()) {
        manager->onTriggeredAction.Remove(this, &TriggerGroupSFXListener::Triggered);
        manager->onTriggeredAction.Add(this, &TriggerGroupSFXListener::Triggered);
    }
    // At a restart the broadcast comes before the groups are cleared, and clearing them tells no
    // one: so take the cleared state here, or a sound of the run that ended plays on into this one.
    if (_sources.empty()) CreateAudioSource();
    Apply(startOn);
}

void TriggerGroupSFXListener::Triggered() {
    GetManager();
    TriggerGroupManager* manager = triggerManager.Get();
    // A missing manager counts as a group that is off, so with startOn true the sound runs. With
    // startOn true and the group on, !on is false and the sound stops.
    bool on = manager && manager->IsOn(groupInt);
    if (_sources.empty()) CreateAudioSource();
    Apply(startOn ? !on : on);
}

void TriggerGroupSFXListener::Apply(bool on) {
    isOn = on;
    if (isOn)
        PlaySFX();
    else
        StopSFX();
}

void TriggerGroupSFXListener::PlaySFX() {
    // The old routine must end before its handle is overwritten below, or its timed loop could go
    // on beside the new one with nothing left to stop it.
    if (_SFXPLAY.IsRunning()) StopRoutine(_SFXPLAY);
    for (const Ref<AudioSource>& s : _sources)
        if (s) s->Stop();
    _SFXPLAY = StartRoutine(SFXRoutine());
}

ResumableRoutine TriggerGroupSFXListener::SFXRoutine() {
    SFXAudioManager* player = SFXAudioManager::Instance();
    if (!player) co_return;
    AudioClip* start = player->ReturnAudioClip(SFX_Start);
    AudioClip* loop = player->ReturnAudioClip(SFX_Loop);
    if (start) {
        for (const Ref<AudioSource>& s : _sources)
            if (s) s->PlayOnce(start, player->ReturnAudioClipVolume(SFX_Start));
        // A start clip of 2 seconds holds the loop back for 2 seconds; without a start clip the
        // loop begins at once.
        co_await Seconds(start->Length());
    }
    if (!loop) co_return;
    for (const Ref<AudioSource>& s : _sources) {
        if (!s) continue;
        AudioSource* source = s.Get();
        source->volume = player->ReturnAudioClipVolume(SFX_Loop);
        source->clip = loop;
        if (LoopDelay <= 0) {
            source->loop = true;
            source->Play();
            continue;
        }
        // A timed loop keeps to its first source for good.
        source->loop = false;
        // LoopDelay 3 plays at 0, 3, 6 ... seconds. The loop has no end of its own: StopSFX or
        // PlaySFX ends it by stopping the routine.
        for (;;) {
            source->Play();
            co_await Seconds(LoopDelay);
        }
    }
}

void TriggerGroupSFXListener::StopSFX() {
    // The routine goes before the sources, or it could start the loop again after they fell
    // silent. The end clip comes last, so that Stop does not cut it off.
    StopRoutine(_SFXPLAY);
    for (const Ref<AudioSource>& s : _sources)
        if (s) s->Stop();
    SFXAudioManager* player = SFXAudioManager::Instance();
    if (!player) return;
    if (AudioClip* end = player->ReturnAudioClip(SFX_End))
        for (const Ref<AudioSource>& s : _sources)
            if (s) s->PlayOnce(end, player->ReturnAudioClipVolume(SFX_End));
}
