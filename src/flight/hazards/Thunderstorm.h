#pragma once
// The rain storm of the level runs: rain, a looping rain sound, an intensity that climbs or falls
// toward a target, and, when allowed, lightning with a full-screen flash and thunder. One storm serves
// every level; the run switches it on or off at each level start and off when the level is left.
//
// Trap: the storm switches itself off whenever its intensity is 0 or less, so a storm enabled with
// both intensities at 0 stops in its first step. Rain goes on only while the target is above 0.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/animation/tween/Easing.h"

class AudioSource;
class CanvasImage;
class ParticleSystem;

class Thunderstorm : public SceneComponent {
public:
    static void Describe(Type<Thunderstorm>& type);

    /// Starts the storm unless it runs. The first flag is only recorded; the second is not used.
    void EnableStorm(bool _isquickStart, bool _hasThunderStorm);
    /// Stops rain, sound and lightning at once; the intensities stay, so a later start resumes from them.
    void DisableStorm();
    /// Target intensity to 1, or up by 0.34; starts a stopped storm.
    void IncreaseStorm(bool _max);
    /// Target intensity to 0, or down by 0.34; starts a stopped storm only when the target stays above 0.
    void DecreaseStorm(bool _max);
    void SetLightning(bool _on);
    /// The current blend of the light and dark colours.
    Color GetTargetColor() const { return _betweenColor; }
    void SetLightningFlash();
    bool ignoreLighting() const { return _ignoreLighting; }
    void SetIgnoreLighting(bool on) { _ignoreLighting = on; }

    Color LightColor = Colors::White;
    Color DarkColor = Colors::Hex("#5d4a78");
    Color LightningColor = Colors::White;
    Ref<ParticleSystem> StormParticles;
    Ref<CanvasImage> _FlashImage;
    Ease flashEase = Ease::OutQuad;
    float _timeToReachDarkness = 4;    // seconds for the intensity to move by 1, either way
    float _stormFlashDuration = 0.1f;  // seconds after a flash before another can strike
    float _flashTime = 1;              // seconds of the flash image's fade
    bool _ignoreLighting = true;       // offered to storm zones; the storm itself does not read it
    Ref<AudioSource> _source;
    bool _isStormOn = false;
    RoutineHandle _storm;
    float _currentIntensity = 0;  // 0..1
    float _targetIntensity = 0;   // 0..1
    float _timer = 0;             // seconds since the last flash
    bool _hasFlashActive = false;
    bool _canHaveThunder = false;
    Color _tempColor = Colors::White;
    Color _betweenColor = Colors::White;
    bool _isQuickStart = false;
    Vec3 _rainOffset{0};  // the rain's authored place relative to the storm, kept about the camera

private:
    /// Keeps the rain falling over the view, wherever the camera has gone in the level.
    void FollowCamera();
    void OnStart() override;
    ResumableRoutine Storm();
};
