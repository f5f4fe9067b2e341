/*
 * Runs the storm as one routine, Storm, that moves the current intensity toward the target each
 * frame and derives the colour blend from it. IncreaseStorm and DecreaseStorm only move the target
 * and, where needed, call EnableStorm, which starts rain, sound and routine. _isStormOn ties them
 * together: the routine runs while it is set, and DisableStorm ends the routine by clearing it.
 * Lightning is rolled inside the same routine, so none strikes by chance while the storm is off.
 */
#include "flight/hazards/Thunderstorm.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/CanvasImage.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

void Thunderstorm::Describe(Type<Thunderstorm>& type) {
    type.FIELD(LightColor).FIELD(DarkColor).FIELD(LightningColor).FIELD(StormParticles).FIELD(_FlashImage);
    type.FIELD(flashEase).FIELD(_timeToReachDarkness).FIELD(_stormFlashDuration).FIELD(_flashTime);
    type.FIELD(_ignoreLighting)
        .FIELD(_source)
        .FIELD(_isStormOn)
        .FIELD(_currentIntensity)
        .FIELD(_targetIntensity);
    type.FIELD(_timer).FIELD(_hasFlashActive).FIELD(_canHaveThunder).FIELD(_tempColor).FIELD(_betweenColor);
    type.FIELD(_isQuickStart);
    type.ACTION(EnableStorm)
        .ACTION(DisableStorm)
        .ACTION(IncreaseStorm)
        .ACTION(DecreaseStorm)
        .ACTION(SetLightning)
        .ACTION(SetLightningFlash);
}

void Thunderstorm::OnStart() {
    _source = GetComponent<AudioSource>();
    if (_FlashImage) _FlashImage->Object().SetActive(false);
    if (StormParticles) {
        StormParticles->Stop();
        // Must be read before FollowCamera first moves the rain, because the authored place is
        // lost after that.
        _rainOffset = StormParticles->Object().LocalPosition();
    }
}

void Thunderstorm::FollowCamera() {
    Camera* camera = Camera::Main();
    if (!StormParticles || !camera) return;
    Vec3 view = camera->Object().Position();
    // Only x and y follow the view; depth stays tied to the storm. With an offset of (0, 8, 2), a
    // camera at (120, 5) and the storm at z 0, the rain sits at (120, 13, 2).
    StormParticles->Object().SetPosition(
        {view.x + _rainOffset.x, view.y + _rainOffset.y, Object().Position().z + _rainOffset.z});
}

void Thunderstorm::EnableStorm(bool _isquickStart, bool) {
    if (_isStormOn) return;
    if (!_source) _source = GetComponent<AudioSource>();
    SFXAudioManager* sfx = SFXAudioManager::Instance();
    if (_source && sfx) {
        _source->clip = sfx->ReturnAudioClip(SFXenums::Ambience_RainLoop);
        _source->volume = sfx->ReturnAudioClipVolume(SFXenums::Ambience_RainLoop);
        _source->loop = true;
        _source->Play();
    }
    _isQuickStart = _isquickStart;
    FollowCamera();
    if (StormParticles) StormParticles->Play();
    // Has to be set before the routine starts, since the loop in Storm tests it first.
    _isStormOn = true;
    Restart(_storm, Storm());
}

void Thunderstorm::DisableStorm() {
    _isStormOn = false;
    // Lightning belongs to the storm that allowed it: a storm that ends, or is stopped as its level is
    // left, strikes no more until a level allows lightning again.
    _canHaveThunder = false;
    if (StormParticles) StormParticles->Stop();
    if (_source) _source->Stop();
}

void Thunderstorm::IncreaseStorm(bool _max) {
    // From 0, three calls without _max give 0.34, 0.68 and then 1, as 1.02 is clamped.
    _targetIntensity = std::clamp(_max ? 1.0f : _targetIntensity + 0.34f, 0.0f, 1.0f);
    // The target is raised before the start, so the routine's first step climbs from 0 rather than
    // meeting the switch-off at 0.
    if (!_isStormOn) EnableStorm(false, false);
}

void Thunderstorm::DecreaseStorm(bool _max) {
    _targetIntensity = std::clamp(_max ? 0.0f : _targetIntensity - 0.34f, 0.0f, 1.0f);
    // A running storm whose target reaches 0 is not stopped here; it fades out and Storm ends it.
    if (_targetIntensity > 0 && !_isStormOn) EnableStorm(false, false);
}

void Thunderstorm::SetLightning(bool _on) { _canHaveThunder = _on; }

void Thunderstorm::SetLightningFlash() {
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) {
        sfx->Play_SFX(SFXenums::Ambience_Strike, -1);
        sfx->Play_SFX(SFXenums::Ambience_Thunder, -1);
    }
    RenderSettings::ambientLight = Colors::White;
    if (_FlashImage) {
        _FlashImage->Object().SetActive(true);
        // The fade of an earlier flash has to go before the colour is set, or it would go on
        // changing the new flash.
        Tweens::Kill(_FlashImage, true);
        _FlashImage->color = LightningColor;
        Tween(_FlashImage).Fade(0, _flashTime).Ease(flashEase);
    }
    // Blocks further rolls in Storm until _timer has passed _stormFlashDuration.
    _hasFlashActive = true;
    _timer = 0;
}

ResumableRoutine Thunderstorm::Storm() {
    _timer = 0;
    while (_isStormOn) {
        // At 0.02 s a frame and 4 s to darkness the step is 0.005, so a climb from 0 to 1 takes
        // about 200 frames.
        float step = Time::deltaTime / _timeToReachDarkness;
        // No clamping: the value may pass the target by less than one frame's change.
        if (_currentIntensity < _targetIntensity)
            _currentIntensity += step;
        else if (_currentIntensity > _targetIntensity)
            _currentIntensity -= step;
        // The clamp keeps a small overshoot of the intensity from pushing the blend beyond either
        // colour.
        _tempColor = glm::mix(LightColor, DarkColor, std::clamp(_currentIntensity, 0.0f, 1.0f));
        _betweenColor = _tempColor;
        if (_hasFlashActive) {
            // With 0.04 s frames and a limit of 0.1, the timer reads 0.04, 0.08 and 0.12, the
            // fourth frame clears the flag, and the fifth may roll again.
            if (_timer > _stormFlashDuration) {
                _hasFlashActive = false;
                _timer = 0;
            } else {
                _timer += Time::deltaTime;
            }
        } else if (_canHaveThunder) {
            // Rolled once per frame, at a chance of about 1 in 200, so strikes come more often at
            // a higher frame rate: roughly every 3.3 s at 60 frames a second.
            if (Random::Range(0, 1000) < 5) {
                SetLightningFlash();
            } else if (_FlashImage && _FlashImage->color.a <= 0.1f) {
                Tweens::Kill(_FlashImage, true);
                _FlashImage->Object().SetActive(false);
            }
        }
        FollowCamera();
        // Clears _isStormOn, so the loop ends at its next test, one frame later.
        if (_currentIntensity <= 0) DisableStorm();
        co_await NextFrame();
    }
}
