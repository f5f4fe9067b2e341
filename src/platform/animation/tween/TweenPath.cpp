/*
 * Builds the path tween from the component's fields when it is first needed and passes the actions
 * on to its handle. Once that tween has ended the handle reads as inactive, so the next Play or
 * Restart builds a new one.
 */
#include "platform/animation/tween/TweenPath.h"

void TweenPath::OnStart() {
    if (!_tween) Make();
    if (playOnStart) _tween.Play();
}

void TweenPath::Make() {
    TransformTweens transform = Tween(Object());
    _tween = local ? transform.LocalPath(points, duration, shape, orient)
                   : transform.Path(points, duration, shape, orient);
    _tween.Pause();
    // The callback holds this component, so the tween is owned by it and dies with it.
    _tween.SpeedBased(speedBased)
        .Relative(relative)
        .Ease(ease)
        .Loop(loops, loopKind)
        .Delay(delay)
        .IgnoreTimeScale(ignoreTimeScale)
        .Owner(TweenTargetOf(*this))
        .OnComplete([this] { onComplete.Raise(); });
}

void TweenPath::Play() {
    if (!_tween) Make();
    _tween.Play();
}

void TweenPath::Pause() { _tween.Pause(); }

void TweenPath::Restart() {
    if (!_tween) Make();
    _tween.Restart();
}

void TweenPath::Stop() { _tween.Kill(); }
