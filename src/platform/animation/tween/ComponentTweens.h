#pragma once
// Tweens of a component's values: Tween(glow).Fade(1, 0.5f), Tween(bar).Value(3, 1). The shortcuts
// fit any component that has the value they move, as a public field or a Get/Set pair:
//   Fade   a float `alpha` (GetAlpha/SetAlpha), or else the alpha of a Color `color`
//   Color  a Color `color` (GetColor/SetColor)
//   Value  a float `value` (GetValue/SetValue)
// Any other field goes through Field(&Camera::fieldOfView) or Property(&T::Get..., &T::Set...).
#include <concepts>

#include "platform/Math.h"
#include "platform/animation/tween/SceneTweenTarget.h"
#include "platform/animation/tween/ValueTweens.h"

namespace tween_access {
template <class T>
concept ColorField = requires(T& t) {
    { t.color } -> std::convertible_to<::Color>;
    t.color = ::Color{};
};
template <class T>
concept ColorAccessors = requires(T& t) {
    { t.GetColor() } -> std::convertible_to<::Color>;
    t.SetColor(::Color{});
};
template <class T>
concept AlphaField = requires(T& t) {
    { t.alpha } -> std::convertible_to<float>;
    t.alpha = 0.0f;
};
template <class T>
concept AlphaAccessors = requires(T& t) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(0.0f);
};
template <class T>
concept ValueField = requires(T& t) {
    { t.value } -> std::convertible_to<float>;
    t.value = 0.0f;
};
template <class T>
concept ValueAccessors = requires(T& t) {
    { t.GetValue() } -> std::convertible_to<float>;
    t.SetValue(0.0f);
};

template <class T>
concept HasColor = ColorField<T> || ColorAccessors<T>;
template <class T>
concept HasAlpha = AlphaField<T> || AlphaAccessors<T>;
template <class T>
concept HasValue = ValueField<T> || ValueAccessors<T>;

template <class T>
::Color GetColor(T& t) {
    if constexpr (ColorAccessors<T>)
        return t.GetColor();
    else
        return t.color;
}
template <class T>
void SetColor(T& t, const ::Color& c) {
    if constexpr (ColorAccessors<T>)
        t.SetColor(c);
    else
        t.color = c;
}
}  // namespace tween_access

template <class T>
class ComponentTweens {
public:
    explicit ComponentTweens(T& component) : _component(&component), _target(TweenTargetOf(component)) {}

    /// To `alpha` (0..1), the colour's other channels left alone.
    TweenHandle Fade(float alpha,
                     float duration) const requires tween_access::HasAlpha<T> || tween_access::HasColor<T> {
        T* c = _component;
        if constexpr (tween_access::AlphaAccessors<T>)
            return ValueTweens<float>(
                       _target, [c] { return c->GetAlpha(); }, [c](const float& a) { c->SetAlpha(a); })
                .To(alpha, duration);
        else if constexpr (tween_access::AlphaField<T>)
            return Field(&T::alpha).To(alpha, duration);
        else
            return ValueTweens<float>(
                       _target, [c] { return tween_access::GetColor(*c).a; },
                       [c](const float& a) {
                           ::Color color = tween_access::GetColor(*c);
                           color.a = a;
                           tween_access::SetColor(*c, color);
                       })
                .To(alpha, duration);
    }

    TweenHandle Color(const ::Color& to, float duration) const requires tween_access::HasColor<T> {
        return ColorValue().To(to, duration);
    }

    TweenHandle Value(float to, float duration) const requires tween_access::HasValue<T> {
        T* c = _component;
        if constexpr (tween_access::ValueAccessors<T>)
            return ValueTweens<float>(
                       _target, [c] { return c->GetValue(); }, [c](const float& v) { c->SetValue(v); })
                .To(to, duration);
        else
            return Field(&T::value).To(to, duration);
    }

    /// Any float, vector or colour field of the component.
    template <class V>
    ValueTweens<V> Field(V T::*field) const {
        T* c = _component;
        return ValueTweens<V>(
            _target, [c, field] { return c->*field; }, [c, field](const V& v) { c->*field = v; });
    }

    /// A value behind a getter and a setter of the component.
    template <class V, class G, class S>
    ValueTweens<V> Property(G (T::*get)() const, void (T::*set)(S)) const {
        T* c = _component;
        return ValueTweens<V>(
            _target, [c, get] { return static_cast<V>((c->*get)()); },
            [c, set](const V& v) { (c->*set)(v); });
    }

private:
    ValueTweens<::Color> ColorValue() const requires tween_access::HasColor<T> {
        T* c = _component;
        return ValueTweens<::Color>(
            _target, [c] { return tween_access::GetColor(*c); },
            [c](const ::Color& v) { tween_access::SetColor(*c, v); });
    }

    T* _component;  // only reached while the component lives: its tweens die with it
    TweenTarget _target;
};
