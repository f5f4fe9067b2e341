#pragma once
// A positional sound that follows one trigger group: a start sound when the group goes on, a loop
// (continuous, or restarted every LoopDelay seconds) while it stays on, and an end sound when it goes
// off; with startOn the other way round. Every toggle of any group of the manager evaluates it again.
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioSource;
class TriggerGroupManager;

class TriggerGroupSFXListener : public SceneComponent {
public:
    static void Describe(Type<TriggerGroupSFXListener>& type);

    /// Follows the manager's changes (never twice) and takes the state of a run's start, where every
    /// group is off. Runs at start and at every run restart.
    void SetStartValues();
    /// Evaluates the group now and starts or stops the sound.
    void Triggered();
    void PlaySFX();
    void StopSFX();
    ResumableRoutine SFXRoutine();
    void CreateAudioSource();
    void GetManager();
    void CreateMasterGroupList();

    Ref<TriggerGroupManager> triggerManager;
    bool startOn = false;  // the sound runs while the group is off
    int groupInt = 0;      // the group followed
    SFXenums SFX_Start = SFXenums::none;
    SFXenums SFX_Loop = SFXenums::none;
    SFXenums SFX_End = SFXenums::none;
    float _minValue = 25;   // world units: full volume up to here
    float _maxValue = 100;  // world units: silent from here
    float _pitch = 1;
    float LoopDelay = 0;  // seconds between restarts of the loop sound; 0 loops it
    bool isOn = false;
    std::vector<Ref<AudioSource>> _sources;
    RoutineHandle _SFXPLAY;
    std::vector<std::string> MasterGroupString;
    bool didSetup = false;  // _sources were set up by hand; no source is made at start

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    /// Starts or stops the sound for the condition `on`.
    void Apply(bool on);
};
