/*
 * Runs the level's start as nested routines and the repair as a separate one. StartGameRoutine
 * prepares the spawn, quest, camera and UI, then awaits StartTunnelBreakSequence, which first
 * awaits StartTunnelSequence for the blast and launch and then leaves the pipe broken. The repair
 * relies on tunnelDoorStartPos, which the break sequence records. The tunnel, run, quests and pip
 * may each be missing: their steps are skipped, while the waits stay the same.
 */
#include "flight/sequences/TunnelBreak.h"

#include "core/audio/SFXAudioManager.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/PlaySfx.h"
#include "flight/run/RunUi.h"
#include "flight/run/SpawnPoint.h"
#include "flight/run/Timetable.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Timeline.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "ui/core/UI_Manager.h"
#include "ui/end/UI_EndgameCancelation.h"
#include "ui/level/UI_QuestInformation.h"

using FS = FlightControlled::Flight_States;

namespace {
constexpr float kDoorJumpHeight = 15;  // units
constexpr float kDoorFlight = 2;       // seconds
const Vec3 kDoorSpin{960, 0, 0};       // degrees, more than full turns on purpose

void SetUiState(UIState state) {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->SetUIState(state);
}

/// The game camera on the pip, live.
void FollowPip(FlightControlled* pip) {
    if (VirtualCameraController* cams = VirtualCameraController::Instance()) {
        // Without a pip the target is null, and the game camera is made active all the same.
        cams->SetGameCameraTargets(camState::gameCam, pip ? &pip->Object() : nullptr, nullptr);
        cams->SetActiveCamera(camState::gameCam);
    }
}
}  // namespace

void TunnelBreak::Describe(Type<TunnelBreak>& type) {
    type.FIELD(spawn).FIELD(ps).FIELD(psFirstExplosion).FIELD(_tunnelPart);
    type.FIELD(tunnelEffector).FIELD(tunnelBreakSound).FIELD(tunnelDoorStartPos).FIELD(audioSource);
    type.FIELD(_didAudioSetup);
    type.ACTION(StartGame).ACTION(FixTunnel).ACTION(CreateAudioSource);
}

void TunnelBreak::OnCreate() {
    spawn = GetComponent<SpawnPoint>();
    if (tunnelEffector) tunnelEffector->SetActive(false);
    CreateAudioSource();
}

void TunnelBreak::CreateAudioSource() {
    // The flag is set only once the sound manager has been found, so the calls from the break and
    // the repair make up for a creation that came too early.
    if (_didAudioSetup) return;
    if (!audioSource) audioSource = &AudioSource::OnObject(Object());
    SFXAudioManager* sfx = FindAnyOfType<SFXAudioManager>(false);
    if (!sfx) return;  // tried again next time
    sfx->SetUpPositional(*audioSource, tunnelBreakSound, 15, 75, true);
    _didAudioSetup = true;
}

void TunnelBreak::StartGame() { Restart(_startGameRoutine, StartGameRoutine()); }

void TunnelBreak::FixTunnel() { Restart(_fixing, StartTunnelFixSequence()); }

ResumableRoutine TunnelBreak::StartGameRoutine() {
    Timetable plan;
    if (spawn) spawn->SetCharacterStartLocation();
    // Clears the mark of an earlier ending before the new run begins.
    if (UI_EndgameCancelation* countdown = RunUi(&UI_Manager::ui_endgamecancelation))
        countdown->EndingGame = false;
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
        quests->SetupQuest();
        quests->StartQuest();
    }
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    FollowPip(pip);
    if (run && run->startDirector) run->startDirector->Play();
    // Control stays off through the countdown and comes back just after the launch, in
    // StartTunnelSequence.
    if (pip) pip->DisableControl = true;
    SetUiState(UIState::PlayPreGame);
    co_await plan.After(1);
    co_await StartTunnelBreakSequence();
}

ResumableRoutine TunnelBreak::StartTunnelBreakSequence() {
    co_await StartTunnelSequence(false);
    Timetable plan;
    Level_Tunnel* tunnel = spawn ? spawn->tunnel.Get() : nullptr;
    // Has to follow the launch sequence, which ends by calling SetActive on the tunnel; cleared
    // earlier, the flag would not be the last word on the exit.
    if (tunnel) tunnel->isActive = false;
    if (tunnelEffector) tunnelEffector->SetActive(true);
    co_await plan.After(1);

    SceneObject* door = tunnel && tunnel->doorHinge ? tunnel->doorHinge.Get() : nullptr;
    // Read after the door has landed: it is blasted at 4 seconds, flies for 2, and this runs at
    // 6.25. The repair therefore puts it back at its landing place.
    if (door) tunnelDoorStartPos = door->Position();
    if (ps) ps->Play();
    CreateAudioSource();
    if (audioSource) audioSource->Play();
    co_await plan.After(1);

    if (door) {
        // Any tween left is completed before the position is set, so it cannot move the door
        // afterwards.
        Tweens::Kill(*door, true);
        door->SetActive(false);
        door->SetPosition(tunnelDoorStartPos);
    }
}

ResumableRoutine TunnelBreak::StartTunnelSequence(bool quick) {
    // Scales the waits but not the tweens: they add up to 4.25 seconds at 1 and to 0.425 at 0.1,
    // while the door's flight takes 2 seconds either way.
    const float d = quick ? 0.1f : 1.0f;
    Timetable plan;
    Level_Tunnel* tunnel = spawn ? spawn->tunnel.Get() : nullptr;
    GameManager* run = GameManager::gameManager.Get();
    Pip_QuestController* quests = Pip_QuestController::Instance();
    // Skipped when the run is already in flight, so a quest in progress is not set up afresh.
    if (quests && (!run || run->getGameState() != GameManager::GameStates::Flight)) {
        // Setting the quest up clears its start, so it is started again after it.
        quests->SetupQuest();
        quests->StartQuest();
    }
    if (FlightControlled* pip = Globals::FlownPip()) {
        pip->SetFlightState(FS::DisabledAndKinematic);
        if (tunnel && tunnel->pipStartPoint) pip->Object().SetPosition(tunnel->pipStartPoint->Position());
        // Stops whatever was still moving the pip, which would carry it away from the start point.
        Tweens::Kill(pip->Object());
        // At the very first run the pip may have been built only after the start routine began.
        FollowPip(pip);
    }
    co_await plan.After(2 * d);

    if (tunnel)
        for (const Ref<SpriteRenderer>& light : tunnel->counterDownImages) {
            if (!light) continue;
            Tweens::Kill(*light);
            // Takes 0.55 of the 1 second before the blast, so the lights are fully on when the
            // door goes.
            Tween(*light).Fade(1, 0.55f).Ease(Ease::InOutBounce);
        }
    co_await plan.After(d);

    SceneObject* door = tunnel && tunnel->doorHinge ? tunnel->doorHinge.Get() : nullptr;
    if (door) {
        door->SetActive(true);
        // Completed before the position is read below, so the fallback landing is a settled place
        // and not a point in mid-flight.
        Tweens::Kill(*door, true);
        // Without a landing part the door jumps and comes down where it stood.
        Vec3 landing = _tunnelPart ? _tunnelPart->Position() : door->Position();
        Tween(*door).Jump(landing, kDoorJumpHeight, 1, kDoorFlight).Ease(Ease::OutBack);
        // 960 degrees is two full turns and 240 more; AsGiven is passed so that the turns are made
        // as written.
        Tween(*door).LocalRotate(kDoorSpin, kDoorFlight, TurnMode::AsGiven);
    }
    if (UI_QuestInformation* banner = RunUi(&UI_Manager::ui_questInformation))
        banner->SetState(QuestStatusBarStates::QuestStarted);
    // With no active quest, or one of another type, the UI state stays as it was.
    PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    if (quest && quest->type == QuestType::Pickup) SetUiState(UIState::PlayPickup);
    if (quest && quest->type == QuestType::TimeTrial) SetUiState(UIState::PlayBalloon);
    PlaySfx(SFXenums::PipExplode);
    if (psFirstExplosion) psFirstExplosion->Emit(kBlastParticles);
    co_await plan.After(0.15f * d);

    if (tunnel) tunnel->LaunchPlayer();
    co_await plan.After(0.1f * d);

    // Looked up again after the waits, since the pip found earlier may no longer be the one flown.
    // It gets control and the flight state only after LaunchPlayer has sent it off.
    if (FlightControlled* pip = Globals::FlownPip()) {
        pip->DisableControl = false;
        pip->SetFlightState(FS::flight);
    }
    // This is the state the quest setup above tests for.
    if (run) run->SetGameState(GameManager::GameStates::Flight);
    if (tunnel)
        for (const Ref<SpriteRenderer>& light : tunnel->counterDownImages) {
            if (!light) continue;
            Tweens::Kill(*light);
            Tween(*light).Fade(0, 0.25f);
        }
    co_await plan.After(d);

    if (tunnel) tunnel->SetActive();
    if (door) Tween(*door).LocalRotate(Vec3(0), 0.55f);
}

ResumableRoutine TunnelBreak::StartTunnelFixSequence() {
    if (ps) ps->Stop();
    if (audioSource) audioSource->Stop();
    if (psFirstExplosion) psFirstExplosion->Stop();
    if (tunnelEffector) tunnelEffector->SetActive(false);
    co_await Seconds(0.5f);

    Level_Tunnel* tunnel = spawn ? spawn->tunnel.Get() : nullptr;
    if (SceneObject* door = tunnel && tunnel->doorHinge ? tunnel->doorHinge.Get() : nullptr) {
        // A tween still running would overwrite the position set next.
        Tweens::Kill(*door, true);
        door->SetPosition(tunnelDoorStartPos);
        door->SetActive(true);
    }
    // Undoes the clearing in StartTunnelBreakSequence, so the pipe can be the exit again.
    if (tunnel) tunnel->isActive = true;
    CreateAudioSource();
    if (SFXAudioManager* sfx = SFXAudioManager::Instance(); sfx && audioSource) {
        audioSource->loop = false;
        audioSource->volume = sfx->ReturnAudioClipVolume(SFXenums::pipe_repair);
        audioSource->clip = sfx->ReturnAudioClip(SFXenums::pipe_repair);
        audioSource->Play();
    }
}
