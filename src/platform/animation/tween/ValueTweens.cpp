/*
 * Builds a configured node for each kind of tween and hands it to the current system, which takes
 * ownership and returns the handle. Make fills in what all kinds share, and each method adds its
 * own settings before Add. The getter is not called here; the start value is read when the node
 * begins.
 */
#include "platform/animation/tween/ValueTweens.h"

#include "platform/animation/tween/TweenSystem.h"

// Getter and setter are copied into the node, so one ValueTweens can start several tweens and need
// not outlive them. A negative duration becomes 0, which Render treats as already at the end.
template <class T>
std::unique_ptr<ValueTween<T>> ValueTweens<T>::Make(typename ValueTween<T>::Motion motion,
                                                    float duration) const {
    auto node = std::make_unique<ValueTween<T>>(TweenSystem::Current(), _target, _get, _set);
    node->motion = motion;
    node->duration = std::max(duration, 0.0f);
    return node;
}

template <class T>
TweenHandle ValueTweens<T>::To(const T& end, float duration) const {
    auto node = Make(ValueTween<T>::Motion::To, duration);
    node->end = end;
    return TweenSystem::Current().Add(std::move(node));
}

template <class T>
TweenHandle ValueTweens<T>::Turn(const T& end, float duration) const
    requires(std::same_as<T, float> || std::same_as<T, Vec3>) {
    auto node = Make(ValueTween<T>::Motion::To, duration);
    node->end = end;
    // Begin then moves the end to the nearest equal angle, so the value may finish outside 0..360.
    node->shortestTurn = true;
    return TweenSystem::Current().Add(std::move(node));
}

template <class T>
TweenHandle ValueTweens<T>::Punch(const T& punch, float duration, int vibrato, float elasticity) const {
    auto node = Make(ValueTween<T>::Motion::Punch, duration);
    node->end = punch;
    // 0 is allowed: PunchOffset then makes a single swing out and home, with no back swing.
    node->vibrato = std::max(vibrato, 0);
    node->elasticity = elasticity;
    return TweenSystem::Current().Add(std::move(node));
}

template <class T>
TweenHandle ValueTweens<T>::Shake(float duration, const T& strength, int vibrato, float randomness,
                                  bool fadeOut) const {
    auto node = Make(ValueTween<T>::Motion::Shake, duration);
    node->end = strength;
    node->vibrato = std::max(vibrato, 1);
    node->randomness = randomness;
    node->fadeOut = fadeOut;
    return TweenSystem::Current().Add(std::move(node));
}

template <class T>
TweenHandle ValueTweens<T>::Jump(const T& end, float power, int jumps,
                                 float duration) const requires TweenPosition<T> {
    auto node = Make(ValueTween<T>::Motion::Jump, duration);
    node->end = end;
    node->jumpPower = power;
    node->jumps = std::max(jumps, 1);
    return TweenSystem::Current().Add(std::move(node));
}

template <class T>
TweenHandle ValueTweens<T>::Path(std::vector<T> points, float duration, PathShape shape,
                                 Setter orient) const requires TweenPosition<T> {
    auto node = Make(ValueTween<T>::Motion::Path, duration);
    node->points = std::move(points);
    node->shape = shape;
    node->orient = std::move(orient);
    return TweenSystem::Current().Add(std::move(node));
}

// Turn, Jump and Path are left out for the types that do not meet their `requires`.
template class ValueTweens<float>;
template class ValueTweens<Vec2>;
template class ValueTweens<Vec3>;
template class ValueTweens<Vec4>;
