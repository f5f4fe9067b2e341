/*
 * Chooses the live virtual camera by priority and object activity, and drives the game camera's
 * noise and framing. Creation switches off the object of each camera that is set; from then on
 * SetActiveCamera looks up the slot with CameraFor and hands it to SwitchTo, which records it in
 * _activeCam. A shake stores its parameters in fields that the Shaking routine reads frame by
 * frame, and StopShake ends it and puts the gains back to 1. ShakeModule feeds its stored values
 * into the same StartShake, so a later shake replaces the running one.
 */
#include "flight/camera/VirtualCameraController.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/animation/timeline/TimelinePlayer.h"

namespace {
constexpr int kLivePriority = 20;
constexpr int kReplacedPriority = 1;
// The zoom's reach from the base distance, in world units.
constexpr float kNearest = 125, kFarthest = 350;
}  // namespace

void VirtualCameraController::Describe(Type<VirtualCameraController>& type) {
    type.Base<Singleton<VirtualCameraController>>();
    type.FIELD(StartCam).FIELD(GameCam_NoFollow).FIELD(GameCam).FIELD(MenuGameCam).FIELD(MenuGameCam_free);
    type.FIELD(RobotCam).FIELD(CustomCam).FIELD(_activeCam).FIELD(activeState).FIELD(_cam);
    type.FIELD(gameCamtransposer).FIELD(zoomAmount).FIELD(_baseZoom).FIELD(_zoomMultiplyer).FIELD(noise);
    type.FIELD(fadeInTime).FIELD(startFreq).FIELD(_targetAmp).FIELD(_targetFreq).FIELD(_looping);
    type.FIELD(shakeDuration);
    type.ACTION(SetActiveCamera).ACTION(SetCamPos).ACTION(StartShake).ACTION(StopShake).ACTION(ZoomGameCam);
}

VirtualCamera* VirtualCameraController::CameraFor(camState state) const {
    switch (state) {
        case camState::startCam:
            return StartCam.Get();
        case camState::gameCamNoFollow:
            return GameCam_NoFollow.Get();
        case camState::gameCam:
            return GameCam.Get();
        case camState::menuGameCam:
            return MenuGameCam.Get();
        case camState::menuGameCam_free:
            return MenuGameCam_free.Get();
        case camState::robotCam:
            return RobotCam.Get();
        case camState::custom:
            return CustomCam.Get();
    }
    // Reached only by a value outside the enum, such as a wrong number stored in a scene.
    return nullptr;
}

void VirtualCameraController::OnCreate() {
    // Only the two game cameras are lowered here; the others keep their stored priority until they
    // have been live.
    for (VirtualCamera* cam : {GameCam_NoFollow.Get(), GameCam.Get()})
        if (cam) cam->priority = kReplacedPriority;
    for (VirtualCamera* cam : {GameCam_NoFollow.Get(), GameCam.Get(), MenuGameCam.Get(),
                               MenuGameCam_free.Get(), RobotCam.Get(), CustomCam.Get(), StartCam.Get()})
        if (cam) cam->Object().SetActive(false);
}

void VirtualCameraController::OnStart() {
    if (!noise && GameCam) noise = GameCam->GetComponent<VirtualCameraNoise>();
    if (noise) {
        noise->amplitudeGain = 1;
        noise->frequencyGain = 1;
    }
}

void VirtualCameraController::SetActiveCamera(camState newState) {
    if (newState == activeState) return;
    VirtualCamera* cam = CameraFor(newState);
    // With no RobotCam the state is left alone as well, so a later call, once SetCam has filled
    // the slot, is not turned away by the check above.
    if (newState == camState::robotCam && !cam) return;
    if (cam) SwitchTo(cam);
    activeState = newState;
}

void VirtualCameraController::SwitchTo(VirtualCamera* cam) {
    VirtualCamera* previous = _activeCam.Get();
    // The new camera's object goes on before the old one's goes off, so there is no moment with
    // neither active. When two slots share one camera, the guards keep it from being demoted and
    // switched off.
    cam->priority = kLivePriority;
    if (previous && previous != cam) previous->priority = kReplacedPriority;
    cam->Object().SetActive(true);
    if (previous && previous != cam) previous->Object().SetActive(false);
    _activeCam = cam;
}

void VirtualCameraController::SetGameCameraTargets(camState state, SceneObject* follow,
                                                   SceneObject* /*look*/) {
    if (state == camState::startCam || state == camState::robotCam) return;
    if (VirtualCamera* cam = CameraFor(state)) {
        cam->follow = follow;
        cam->lookAt.Reset();
    }
}

void VirtualCameraController::SetCamPos(camState state, Vec3 newPos) {
    if (state != camState::startCam && state != camState::custom) return;
    // A place on the plane of play would put the camera in it: the camera keeps its own depth.
    if (VirtualCamera* cam = CameraFor(state))
        cam->Object().SetPosition({newPos.x, newPos.y, cam->Object().Position().z});
}

void VirtualCameraController::FixVirtualCameraBindings(TimelinePlayer* dir) {
    if (!dir) return;
    if (!_cam) _cam = Camera::Main();
    VirtualCameraDriver* driver = _cam ? _cam->GetComponent<VirtualCameraDriver>() : nullptr;
    // Fallback for a main camera without a driver of its own.
    if (!driver) driver = VirtualCameraDriver::Main();
    if (driver) dir->BindOutput(0, &driver->Object());
}

void VirtualCameraController::StartShake(float amp, float freq, float duration, float timeToFadeIn,
                                         bool isLooping) {
    if (!noise && GameCam) noise = GameCam->GetComponent<VirtualCameraNoise>();
    // A game camera without a noise stage has nothing to shake.
    if (!noise) return;
    shakeDuration = duration;
    _targetAmp = amp;
    _targetFreq = freq;
    // Read from the present gain, so a shake begun during another ramps on from there without a
    // jump in frequency.
    startFreq = noise->frequencyGain;
    fadeInTime = timeToFadeIn;
    _looping = isLooping;
    Restart(_shaking, Shaking());
}

ResumableRoutine VirtualCameraController::Shaking() {
    float timer = 0;
    if (noise) noise->amplitudeGain = _targetAmp;
    for (;;) {
        if (timer >= shakeDuration) {
            // A looping shake ends the routine here too, but leaves its gains in place until
            // StopShake.
            if (!_looping) StopShake();
            co_return;
        }
        timer += Time::deltaTime;
        // From a gain of 1 to 1.5 over 0.5 s, 0.25 s in gives 1 + 0.5 * 0.5 = 1.25. A fade-in of 0
        // goes straight to the target and never divides.
        if (noise)
            noise->frequencyGain = timer < fadeInTime
                                       ? startFreq + (_targetFreq - startFreq) * (timer / fadeInTime)
                                       : _targetFreq;
        co_await NextFrame();
    }
}

void VirtualCameraController::StopShake() {
    StopRoutine(_shaking);
    if (!noise && GameCam) noise = GameCam->GetComponent<VirtualCameraNoise>();
    if (noise) {
        noise->frequencyGain = 1;
        noise->amplitudeGain = 1;
    }
}

void VirtualCameraController::ZoomGameCam(float amount) {
    if (!gameCamtransposer && GameCam) gameCamtransposer = GameCam->GetComponent<VirtualCameraFraming>();
    if (!gameCamtransposer || zoomAmount <= 0) return;
    // The base is read once, so steps add up from the first distance and not from the last zoomed
    // one.
    if (_baseZoom == 0) _baseZoom = gameCamtransposer->cameraDistance;
    // With the default zoomAmount of 50 the steps stay within -2.5 to 7. From a base of 200, three
    // steps of 1 give 200 + 3 * 50 = 350.
    _zoomMultiplyer = std::clamp(_zoomMultiplyer + amount, -kNearest / zoomAmount, kFarthest / zoomAmount);
    gameCamtransposer->cameraDistance = _baseZoom + _zoomMultiplyer * zoomAmount;
}

void VirtualCameraController::SetCam(camState state, VirtualCamera* cam, bool isActive) {
    if (!cam) return;
    switch (state) {
        case camState::startCam:
            StartCam = cam;
            break;
        case camState::gameCamNoFollow:
            GameCam_NoFollow = cam;
            break;
        case camState::gameCam:
            GameCam = cam;
            break;
        case camState::menuGameCam:
            MenuGameCam = cam;
            break;
        case camState::menuGameCam_free:
            MenuGameCam_free = cam;
            break;
        case camState::robotCam:
            RobotCam = cam;
            break;
        case camState::custom:
            CustomCam = cam;
            break;
    }
    // Filling a slot does not make the camera live: priority, activeState and _activeCam stay as
    // they are.
    cam->Object().SetActive(isActive);
}

void ShakeModule::StartShake() {
    if (auto* cams = VirtualCameraController::Instance())
        cams->StartShake(shakeAmplitude, shakeFrequency, shakeDuration, shakeFadeIn, loopShake);
}
