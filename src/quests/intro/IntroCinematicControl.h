#pragma once
// The intro cinematic: a scene of its own, opened by the first launch in place of the boot. While its
// animation plays, the main scene loads in the background, held back; a held finger or key plays the
// animation 20 times faster while it lasts; from 12 s of animation time the ambient colour turns to the
// storm's over 4 s. The animation's end event (through IntroAnimationProgress) chooses the start level
// and lets the main scene replace the intro as soon as it is loaded.
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Animator;
class Camera;
class CanvasImage;
class LevelData;
class SceneLoadOperation;

class IntroCinematicControl : public SceneComponent {
public:
    static void Describe(Type<IntroCinematicControl>& type);

    /// Every animator's "SpeedMultiplyer" becomes the fast factor; the first time a visit reports it.
    void SpeedupAnimation();
    /// Every animator back to its own speed.
    void NormalSpeed();
    /// The cover closes, the start level is chosen and the held main scene may open.
    void FinishAnimation();

    std::vector<Ref<Animator>> _animators;
    bool _fastSpeed = false;
    float _speedMultiplyer = 20;
    LevelData* StartLevel = nullptr;
    Color _startColor{1};
    Color _stormColor{0.45f, 0.42f, 0.62f, 1};
    float _timeToStorm = 12;  // seconds of animation time
    float _stormTime = 4;     // seconds of the blend
    float _t = 0;             // seconds of animation time
    Ref<CanvasImage> _loadImage;
    std::shared_ptr<SceneLoadOperation> _characterSelect;
    Ref<Camera> _cam;
    bool _touched = false;

    static constexpr float kCoverOpenTime = 1;      // seconds
    static constexpr float kCoverCloseTime = 0.5f;  // seconds
    static inline const char* kMainScene = "CharacterSelect";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    static bool AnythingHeld();
};
