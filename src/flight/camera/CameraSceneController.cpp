/*
 * Keeps the main camera's listener and screen effects in step with two inputs: the main game state
 * and the player's graphics setting. Creation finds the parts and loads the setting; the toggle is
 * listened to only while the component is enabled. A changed setting is saved and then applied
 * through SetCameraState, and both loading and changing end in SetFX, which picks the profile.
 * Shake and target calls go to the camera rig and do nothing without one.
 */
#include "flight/camera/CameraSceneController.h"

#include "core/save/SaveLoad.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"

namespace {
constexpr float kShakeFadeOut = 0.3f;  // seconds
// Loading and saving both build their key here, so the two cannot drift apart.
std::string SettingKey() { return SaveLoad::GetPath() + "?tag=HQgraphics"; }
}  // namespace

void CameraSceneController::Describe(Type<CameraSceneController>& type) {
    type.FIELD(_audioListener).FIELD(_mainMenuProfile).FIELD(_levelsProfile).FIELD(_postProcessor);
    type.FIELD(_transitionFX).FIELD(_shake).FIELD(_activeState).FIELD(cam).FIELD(_useEffectsToggle);
    type.FIELD(useImageEffects);
    type.ACTION(SetUseImageEffect).ACTION(SetCameraState).ACTION(StartShake).ACTION(StopShake);
    type.ACTION(LoadImageEffects).ACTION(SetFX);
}

void CameraSceneController::OnCreate() {
    _postProcessor = GetComponent<ScreenEffectStack>();
    _transitionFX = GetComponent<CameraTransitions>();
    _shake = CameraRig2D::Instance();
    if (!_shake) _shake = GetComponent<CameraRig2D>();
    cam = GetComponent<Camera>();
    if (!cam) cam = Camera::Main();
    // Comes last because it ends in SetFX, which needs _postProcessor to be found already.
    LoadImageEffects();
}

void CameraSceneController::OnEnabled() {
    if (Toggle* t = _useEffectsToggle.Get())
        t->valueChanged.Add(this, &CameraSceneController::SetUseImageEffect);
}

void CameraSceneController::OnDisabled() {
    if (Toggle* t = _useEffectsToggle.Get())
        t->valueChanged.Remove(this, &CameraSceneController::SetUseImageEffect);
}

void CameraSceneController::LoadImageEffects() {
    const std::string key = SettingKey();
    useImageEffects = SaveStore::LoadOr(key, true);
    if (Toggle* t = _useEffectsToggle.Get()) t->SetIsOnQuietly(useImageEffects);
    SetFX();
}

void CameraSceneController::SetUseImageEffect(bool on) {
    useImageEffects = on;
    // The toggle's valueChanged leads back to this method, so the switch is set by the quiet call
    // rather than an ordinary change.
    if (Toggle* t = _useEffectsToggle.Get()) t->SetIsOnQuietly(on);
    SetImageEffects();
}

void CameraSceneController::SetImageEffects() {
    SaveStore::Save(SettingKey(), useImageEffects);
    SetCameraState(_activeState);
}

void CameraSceneController::SetCameraState(MainGameState _state) {
    _activeState = _state;
    if (CameraTransitions* t = _transitionFX.Get()) t->SetEnabled(false);
    // Only mainMenu and levels decide anything here and in SetFX; another state, such as editor,
    // leaves the listener and the profile as they were.
    if (AudioListener* ears = _audioListener.Get()) {
        if (_state == MainGameState::mainMenu)
            ears->SetEnabled(true);
        else if (_state == MainGameState::levels)
            ears->SetEnabled(false);
    }
    SetFX();
}

void CameraSceneController::SetFX() {
    ScreenEffectStack* stack = _postProcessor.Get();
    if (!stack) return;
    if (_activeState == MainGameState::levels)
        stack->profile = useImageEffects ? _levelsProfile : nullptr;
    else if (_activeState == MainGameState::mainMenu)
        stack->profile = useImageEffects ? _mainMenuProfile : nullptr;
}

void CameraSceneController::StartShake(const std::string& shake) {
    if (CameraRig2D* rig = _shake.Get()) rig->ConstantShake(shake);
}

void CameraSceneController::StopShake() {
    if (CameraRig2D* rig = _shake.Get()) rig->StopConstantShaking(kShakeFadeOut);
}

void CameraSceneController::SetCameraTarget(SceneObject* t) {
    CameraRig2D* rig = _shake.Get();
    if (!rig) return;
    rig->RemoveAllTargets(0);
    // A null target leaves the rig with none, since the old ones are already removed.
    if (t) rig->AddTarget(t, 1, 1, 0, {0, 0});
}
