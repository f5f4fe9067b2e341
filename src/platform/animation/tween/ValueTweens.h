#pragma once
// What can be done to one value: the starting point of every tween. Game code reaches it through
// Tween(target, getter, setter) or the shortcuts for scene objects and components.
#include <concepts>
#include <functional>
#include <vector>

#include "platform/animation/tween/TweenHandle.h"
#include "platform/animation/tween/ValueTween.h"

template <class T>
concept TweenPosition = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

template <class T>
class ValueTweens {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweens(TweenTarget target, Getter get, Setter set)
        : _target(target), _get(std::move(get)), _set(std::move(set)) {}

    /// From the value at the start to `end` over `duration` seconds.
    TweenHandle To(const T& end, float duration) const;
    /// As To, for angles in degrees: turns the short way round, never more than 180 degrees.
    TweenHandle Turn(const T& end, float duration) const
        requires(std::same_as<T, float> || std::same_as<T, Vec3>);
    /// Out by `punch` and back, `vibrato` swings each way, settling on the start value. `elasticity`
    /// 0..1: how far the back swings go past the start.
    TweenHandle Punch(const T& punch, float duration, int vibrato = 10, float elasticity = 1) const;
    /// Random offsets up to `strength`, changing direction `vibrato` times and turning by up to
    /// `randomness` degrees from straight back each time; ends on the start value.
    TweenHandle Shake(float duration, const T& strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true) const;
    TweenHandle Shake(float duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true) const requires(!std::same_as<T, float>) {
        return Shake(duration, T(strength), vibrato, randomness, fadeOut);
    }
    /// To `end` in `jumps` hops that rise `power` units up (y).
    TweenHandle Jump(const T& end, float power, int jumps, float duration) const requires TweenPosition<T>;
    /// From the value at the start through `points`, at an even speed. `orient`, when given, receives
    /// the direction of travel (a unit vector) with each update.
    TweenHandle Path(std::vector<T> points, float duration, PathShape shape = PathShape::Linear,
                     Setter orient = nullptr) const requires TweenPosition<T>;

private:
    std::unique_ptr<ValueTween<T>> Make(typename ValueTween<T>::Motion motion, float duration) const;

    TweenTarget _target;
    Getter _get;
    Setter _set;
};

/// Tweens of a value of the target, read and written through `get` and `set`.
template <class T>
ValueTweens<T> Tween(TweenTarget target, std::function<T()> get, std::function<void(const T&)> set) {
    return ValueTweens<T>(target, std::move(get), std::move(set));
}

/// Tweens of a plain variable; it must live as long as the target does.
template <class T>
ValueTweens<T> Tween(TweenTarget target, T* value) {
    return ValueTweens<T>(
        target, [value] { return *value; }, [value](const T& v) { *value = v; });
}

extern template class ValueTweens<float>;
extern template class ValueTweens<Vec2>;
extern template class ValueTweens<Vec3>;
extern template class ValueTweens<Vec4>;
