#pragma once
// A run start for a level whose pipe is blown open: the door is blasted off, the pip is launched, and
// the pipe stays broken (smoking, with a looping sound, and refusing to be the exit) until FixTunnel
// mends it. It sits beside the level's SpawnPoint, whose start is Custom with a CustomStartEvent that
// calls TunnelBreak.StartGame; the level's end sequence calls FixTunnel.
//
// Timings in seconds after StartGame: 0 quest set up, UI PlayPreGame; 1 the pip inside, the quest
// set up again and started; 3 lights on; 4 the blast (door flies, sound, particles, UI state); 4.15
// launch; 4.25 run in flight; 5.25 pipe armed but not listening, effector on; 6.25 smoke and loop
// sound; 7.25 door hidden.
#include "core/audio/SFXenums.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioSource;
class ParticleSystem;
class SpawnPoint;

class TunnelBreak : public SceneComponent {
public:
    static void Describe(Type<TunnelBreak>& type);

    /// Starts the run with the blast, stopping one already under way.
    void StartGame();
    /// Mends the pipe over half a second: the door back, the exit working again.
    void FixTunnel();
    /// The looping source of the broken pipe, made once.
    void CreateAudioSource();

    RoutineHandle _startGameRoutine;
    Ref<SpawnPoint> spawn;   // on the same object; its tunnel is the one that breaks
    Ref<ParticleSystem> ps;  // smoke of the broken pipe
    Ref<ParticleSystem> psFirstExplosion;
    Ref<SceneObject> _tunnelPart;     // where the blasted door lands
    Ref<SceneObject> tunnelEffector;  // shown while the pipe is broken
    SFXenums tunnelBreakSound = SFXenums::PipeFire;
    Vec3 tunnelDoorStartPos{0};  // the door's place after the blast, where the repair puts it
    Ref<AudioSource> audioSource;
    bool _didAudioSetup = false;

    static constexpr int kBlastParticles = 150;

private:
    void OnCreate() override;
    ResumableRoutine StartGameRoutine();
    ResumableRoutine StartTunnelBreakSequence();
    ResumableRoutine StartTunnelSequence(bool quick);
    ResumableRoutine StartTunnelFixSequence();

    RoutineHandle _fixing;
};
