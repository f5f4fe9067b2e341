#pragma once
// The main scene's camera director: holds the game's seven virtual cameras, makes one live by its
// camState, sets what the following cameras follow, binds a timeline's camera track to the main
// camera, and shakes and zooms the game camera through its noise and framing stages.
//
//   auto* cams = VirtualCameraController::Instance();
//   cams->SetGameCameraTargets(camState::gameCam, &pip, nullptr);
//   cams->SetActiveCamera(camState::gameCam);
//   cams->StartShake(2, 1.5f, 3, 0.5f, false);
//
// The live camera has priority 20 and the only active object among the seven; one that was live and
// was replaced keeps priority 1.
#include "core/services/Singleton.h"
#include "flight/camera/camState.h"
#include "platform/Camera.h"
#include "platform/ResumableRoutine.h"
#include "platform/VirtualCameraRig.h"

class TimelinePlayer;

class VirtualCameraController : public Singleton<VirtualCameraController> {
public:
    static void Describe(Type<VirtualCameraController>& type);

    Ref<VirtualCamera> StartCam;          // a run's opening view without a start timeline
    Ref<VirtualCamera> GameCam_NoFollow;  // a second game view; nothing makes it live
    Ref<VirtualCamera> GameCam;           // follows the flown pip; carries the noise and framing stages
    Ref<VirtualCamera> MenuGameCam;       // the hub's view of the selected pip
    Ref<VirtualCamera> MenuGameCam_free;  // a second hub view; nothing makes it live
    Ref<VirtualCamera> RobotCam;          // optional: the level's closing view
    Ref<VirtualCamera> CustomCam;         // optional: a spare, placed by SetCamPos

    Ref<VirtualCamera> _activeCam;  // state: the live camera
    camState activeState = camState::startCam;
    Ref<Camera> _cam;                             // the main camera, found on first use
    Ref<VirtualCameraFraming> gameCamtransposer;  // GameCam's framing, found on the first zoom
    float zoomAmount = 50;                        // world units of camera distance per zoom step
    float _baseZoom = 0;                          // GameCam's distance before the first zoom; 0 unread
    float _zoomMultiplyer = 0;                    // zoom steps taken, within -125 and +350 units
    Ref<VirtualCameraNoise> noise;                // GameCam's noise, found at start when not set

    // The running shake.
    float fadeInTime = 1;  // seconds over which the frequency gain ramps to its target
    float startFreq = 1;
    float _targetAmp = 1, _targetFreq = 1;
    bool _looping = false;    // keeps its gains past its duration until StopShake
    float shakeDuration = 0;  // seconds

    /// Makes the camera of `newState` live; nothing when that state is already set. robotCam without a
    /// RobotCam changes nothing; custom without a CustomCam takes the state but keeps the live camera.
    void SetActiveCamera(camState newState);
    /// Sets what the state's camera follows (and clears its look-at); startCam and robotCam do not
    /// follow. `look` is taken for the callers' sake and changes nothing.
    void SetGameCameraTargets(camState state, SceneObject* follow, SceneObject* look);
    /// Places StartCam or CustomCam across and up at a world position (the spawn point's, on the plane
    /// of play), keeping the camera's own depth; other states are ignored.
    void SetCamPos(camState state, Vec3 newPos);
    /// Binds the timeline's first output track to the main camera's virtual camera driver, so its
    /// shots drive the main camera. Nothing for no player.
    void FixVirtualCameraBindings(TimelinePlayer* dir);
    /// Shakes GameCam: its amplitude gain jumps to `amp`, its frequency gain ramps from where it is to
    /// `freq` over `timeToFadeIn` seconds; after `duration` seconds of game time it stops, unless
    /// `isLooping`, when it holds until StopShake.
    void StartShake(float amp, float freq, float duration, float timeToFadeIn, bool isLooping);
    /// Ends the shake; gains of 1 let GameCam's own noise play as authored between shakes.
    void StopShake();
    /// Moves GameCam nearer (below 0) or farther by `amount` steps of zoomAmount.
    void ZoomGameCam(float amount);
    /// Puts `cam` in the slot of `state` and switches its object; nothing for no camera.
    void SetCam(camState state, VirtualCamera* cam, bool isActive);

    /// The camera in the slot of `state`, or null.
    VirtualCamera* CameraFor(camState state) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void SwitchTo(VirtualCamera* cam);
    ResumableRoutine Shaking();

    RoutineHandle _shaking;
};

/// A level's stored shake for the game camera, started by the level's own components.
class ShakeModule : public SceneComponent {
public:
    static void Describe(Type<ShakeModule>& type) {
        type.FIELD(loopShake)
            .FIELD(shakeAmplitude)
            .FIELD(shakeFrequency)
            .FIELD(shakeFadeIn)
            .FIELD(shakeDuration);
        type.ACTION(StartShake);
    }
    bool loopShake = false;
    float shakeAmplitude = 1;
    float shakeFrequency = 1;
    float shakeFadeIn = 1;     // seconds
    float shakeDuration = 10;  // seconds

    void StartShake();
};
