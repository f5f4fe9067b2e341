#pragma once
// The main camera's switches by main game state: the hub hears through the main camera, a level through
// the flown pip's own listener; each has its screen-effect profile, shown only while the player's
// high-quality graphics setting is on (stored as "HQgraphics", on when never stored). It also starts and
// stops the level camera's constant shakes by preset name and sets the level camera's one target.
#include <string>

#include "core/game/MainGameState.h"
#include "platform/AudioListener.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CameraRig2D.h"
#include "platform/ScreenEffectStack.h"

class CameraSceneController : public SceneComponent {
public:
    static void Describe(Type<CameraSceneController>& type);

    Ref<AudioListener> _audioListener;
    ScreenEffectProfile* _mainMenuProfile = nullptr;
    ScreenEffectProfile* _levelsProfile = nullptr;
    Ref<ScreenEffectStack> _postProcessor;  // found on this object at creation; no profile, no effects
    Ref<CameraTransitions> _transitionFX;   // kept off: the scenes switch behind their own screens
    Ref<CameraRig2D> _shake;
    MainGameState _activeState = MainGameState::editor;
    Ref<Camera> cam;
    /// The settings screen's switch: it shows the setting and changes it.
    Ref<Toggle> _useEffectsToggle;
    bool useImageEffects = true;

    bool UseImageEffect() const { return useImageEffects; }
    /// Stores the setting and shows its effect at once.
    void SetUseImageEffect(bool on);

    void SetCameraState(MainGameState _state);
    /// A constant shake of the level camera from the named preset.
    void StartShake(const std::string& shake);
    /// Ends the constant shaking over 0.3 s.
    void StopShake();
    /// Makes `t` the level camera's only target, at once.
    void SetCameraTarget(SceneObject* t);
    void LoadImageEffects();
    void SetImageEffects();
    void SetFX();

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
};
