/*
 * Loads the main scene behind a playing animation and releases it only when that animation ends.
 * OnStart begins the load with allowActivation off, OnFrame advances _t, blends the ambient light
 * and switches speed with held input, and FinishAnimation, called from outside, sets the level to
 * play and lets the loaded scene open.
 */
#include "quests/intro/IntroCinematicControl.h"

#include <algorithm>

#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/CanvasImage.h"
#include "platform/EngineAnalytics.h"
#include "platform/Input.h"
#include "platform/RenderSettings.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"

void IntroCinematicControl::Describe(Type<IntroCinematicControl>& type) {
    type.FIELD(_animators).FIELD(_fastSpeed).FIELD(_speedMultiplyer).FIELD(StartLevel).FIELD(_startColor);
    type.FIELD(_stormColor).FIELD(_timeToStorm).FIELD(_stormTime).FIELD(_t).FIELD(_loadImage).FIELD(_cam);
    type.FIELD(_touched);
    type.ACTION(SpeedupAnimation).ACTION(NormalSpeed).ACTION(FinishAnimation);
}

void IntroCinematicControl::OnCreate() {
    // Opaque from creation, so that the fade in OnStart begins from a covered view.
    if (CanvasImage* cover = _loadImage.Get()) cover->color.a = 1;
}

void IntroCinematicControl::OnStart() {
    if (_loadImage) Tween(_loadImage).Fade(0, kCoverOpenTime);
    _characterSelect = Scenes::LoadInBackground(kMainScene, SceneLoadMode::Replace);
    _characterSelect->allowActivation = false;
    RenderSettings::ambientLight = _startColor;
    _t = 0;
    EngineAnalytics::TutorialStart();
    _touched = false;
}

bool IntroCinematicControl::AnythingHeld() {
    if (!Input::AllTouches().empty()) return true;
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k)
        if (Input::GetKey(static_cast<Key>(k))) return true;
    return false;
}

void IntroCinematicControl::OnFrame() {
    // The multiplier keeps the storm in step with the animators: at 20 times, 12 s of animation
    // time pass in 0.6 s.
    _t += Time::deltaTime * (_fastSpeed ? _speedMultiplyer : 1);
    if (_t >= _timeToStorm) {
        // At _t 13 with the default times the blend is 0.25; a blend time of zero jumps straight
        // to the storm colour.
        float blend = _stormTime > 0 ? std::clamp((_t - _timeToStorm) / _stormTime, 0.f, 1.f) : 1.f;
        RenderSettings::ambientLight = glm::mix(_startColor, _stormColor, blend);
    }
    const bool held = AnythingHeld();
    // The animators are written to only when the held state changes.
    if (held && !_fastSpeed)
        SpeedupAnimation();
    else if (!held && _fastSpeed)
        NormalSpeed();
}

void IntroCinematicControl::SpeedupAnimation() {
    _fastSpeed = true;
    for (Ref<Animator>& animator : _animators)
        if (animator) animator->SetParameter("SpeedMultiplyer", _speedMultiplyer);
    if (!_touched) {
        _touched = true;
        EngineAnalytics::FirstInteraction("Cinematic Speedup");
    }
}

void IntroCinematicControl::NormalSpeed() {
    _fastSpeed = false;
    for (Ref<Animator>& animator : _animators)
        if (animator) animator->SetParameter("SpeedMultiplyer", 1);
}

void IntroCinematicControl::FinishAnimation() {
    EngineAnalytics::TutorialStep(1, "End Cinematic");
    if (_loadImage) Tween(_loadImage).Fade(1, kCoverCloseTime);
    // The choice is stored before activation is allowed, so that it is in place when the main
    // scene opens.
    PersistantData::isFirstPlay = true;
    PersistantData::LevelToPlay = 0;
    PersistantData::LevelDataToPlay = StartLevel;
    if (_characterSelect) _characterSelect->allowActivation = true;
}
