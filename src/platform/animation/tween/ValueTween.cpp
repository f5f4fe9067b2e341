/*
 * Computes what a tweened value is at each moment and passes it to the setter: a straight move, a
 * punch, a shake, a row of hops or a path. Begin must run before Render, because it fixes what
 * depends on the start value: the end, the shake offsets, the path table and a duration given as a
 * speed. Render then turns loop number and local time into a fraction, eases it and lets the
 * motion choose the formula. MakeFrom may come before Begin and then supplies the start itself.
 */
#include "platform/animation/tween/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "platform/animation/tween/TweenSystem.h"

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
// MakePath and PathPoint both count by this: entry 24 of the distance table lies at 24 / 16 = 1.5,
// halfway through the second segment.
constexpr int SamplesPerSegment = 16;  // enough for an even speed along a gentle curve

template <class T>
float Length(const T& v) {
    if constexpr (std::is_same_v<T, float>)
        return std::abs(v);
    else
        return glm::length(v);
}

template <class T>
T Round(const T& v) {
    if constexpr (std::is_same_v<T, float>)
        return std::round(v);
    else
        return glm::round(v);
}

// One parabolic hop per jump, peaking at 1 halfway.
float Hop(float q, int jumps) {
    float s = q * static_cast<float>(std::max(jumps, 1));
    float f = s - std::floor(s);
    return 4 * f * (1 - f);
}
}  // namespace

template <class T>
ValueTween<T>::ValueTween(TweenSystem& system, TweenTarget target, Getter get, Setter set)
    : TweenNode(system), _target(target), _get(std::move(get)), _set(std::move(set)) {}

// Swaps the ends: the given value becomes the start, shown at once, and the present one the end.
// With 3 now and a relative 2 it starts at 5 and returns to 3. `relative` is cleared because `end`
// is absolute from here on; Begin would otherwise add the start to it.
template <class T>
void ValueTween<T>::MakeFrom() {
    if (motion != Motion::To && motion != Motion::Jump) return;
    T current = _get();
    _start = relative ? current + end : end;
    _startGiven = true;
    end = current;
    relative = false;
    _set(_start);
}

template <class T>
void ValueTween<T>::Begin() {
    if (!_startGiven) _start = _get();
    _to = relative ? _start + end : end;
    if (shortestTurn) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>) {
            // Each component turns by itself. From 350 to 10 the turn is -340, the floor gives -1
            // and 20 remains, so `_to` is 370. A turn of exactly 180 becomes -180.
            T turn = _to - _start;
            turn = turn - T(360) * glm::floor((turn + T(180)) / T(360));  // into -180..180
            _to = _start + turn;
        }
    }
    if (motion == Motion::Shake) MakeShake();
    if (motion == Motion::Path) MakePath();
    if (speedBased) {
        // The duration was given as a speed; punches and shakes have no distance and keep it as seconds.
        float distance = motion == Motion::Path ? _along.back() : Length(_to - _start);
        // A distance of 10 at speed 5 lasts 2 seconds. The path length comes from `_along`, so
        // MakePath has to run first. The flag is then cleared, or another Begin would divide
        // again.
        if (motion == Motion::To || motion == Motion::Jump || motion == Motion::Path)
            duration = duration > 0 ? distance / duration : 0;
        speedBased = false;
    }
}

template <class T>
void ValueTween<T>::Render(int64_t loop, double local) {
    const float u = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    const bool back = loopKind == Loop::Yoyo && (loop & 1) != 0;
    const float q = back ? 1 - u : u;  // a yoyo runs back along the same curve
    const float p = Eased(q);
    T value{};
    T direction{};
    switch (motion) {
        case Motion::To:
            value = _start + (_to - _start) * p;
            break;
        case Motion::Punch:
            value = _start + PunchOffset(p);
            break;
        case Motion::Shake:
            value = _start + ShakeOffset(p);
            break;
        case Motion::Jump:
            value = _start + (_to - _start) * p;
            // The hop follows q, not the eased p, so all hops last equally long whatever the ease.
            if constexpr (!std::is_same_v<T, float>) value.y += jumpPower * Hop(q, jumps);
            break;
        case Motion::Path:
            value = PathPoint(std::clamp(p, 0.0f, 1.0f), &direction);
            break;
    }
    if (loopKind == Loop::Incremental && loop > 0) {
        T step{};
        // From 0 to 10 with a linear ease, halfway through loop 2 gives 5 + 2 * 10 = 25. Punches
        // and shakes end where they began, so their step stays zero.
        if (motion == Motion::To || motion == Motion::Jump) step = _to - _start;
        if (motion == Motion::Path) step = _route.back() - _route.front();
        value = value + step * static_cast<float>(loop);
    }
    if (snap) value = Round(value);
    _set(value);
    if (motion == Motion::Path && orient) {
        float length = Length(direction);
        if (length > 1e-6f) orient(direction * ((back ? -1.0f : 1.0f) / length));
    }
}

template <class T>
T ValueTween<T>::PunchOffset(float p) const {
    // Half-waves that shrink evenly to nothing; the back swings are scaled by the elasticity.
    const int halves = std::max(1, 2 * vibrato);
    const float s = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(halves);
    // At p = 1 the cap keeps k on the last half-wave, which ends at the start value. With vibrato
    // 2 there are 4 halves, so p = 0.375 is the middle of the second: height 0.75, on the elastic
    // side.
    const int k = std::min(static_cast<int>(s), halves - 1);
    const float f = s - static_cast<float>(k);
    const float height = 1 - static_cast<float>(k) / static_cast<float>(halves);
    const float side = (k % 2 == 0) ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return end * (side * height * std::sin(Pi * f));
}

template <class T>
T ValueTween<T>::ShakeOffset(float p) const {
    // From the start through each offset and back to the start, in equal steps.
    const int n = static_cast<int>(_shake.size());
    if (n == 0) return T{};
    const float s = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(n + 1);
    // With 3 offsets there are 4 steps: p = 0.5 gives s = 2, exactly the second offset, and p = 1
    // is held in the last step, whose far end is zero.
    const int k = std::min(static_cast<int>(s), n);
    const float f = s - static_cast<float>(k);
    const T a = k == 0 ? T{} : _shake[k - 1];
    const T b = k == n ? T{} : _shake[k];
    return a + (b - a) * f;
}

template <class T>
void ValueTween<T>::MakeShake() {
    const int n = std::max(1, vibrato);
    const float turn = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;  // 0..1 of a half turn
    _shake.assign(static_cast<size_t>(n), T{});
    // With 4 offsets the fading heights are 1, 0.75, 0.5 and 0.25; the last is not 0 because
    // ShakeOffset adds the way back to rest.
    auto height = [&](int k) { return fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(n) : 1.0f; };

    // Each new direction points roughly back the way the last one came, turned by up to `randomness`.
    auto flat = [&](auto&& out) {
        float angle = 0;
        for (int k = 0; k < n; ++k) {
            // A randomness of 90 makes `turn` 0.5, so each direction is the opposite of the last,
            // give or take 90 degrees.
            angle = k == 0 ? _system.Random() * 2 * Pi : angle + Pi + (_system.Random() * 2 - 1) * turn * Pi;
            out(k, Vec2(std::cos(angle), std::sin(angle)) * height(k));
        }
    };
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec4>) {
        // Along each axis alone: the sign flips each time, the size varies with the randomness.
        T sign = T(_system.Random() < 0.5f ? -1.0f : 1.0f);
        for (int k = 0; k < n; ++k) {
            T size;
            if constexpr (std::is_same_v<T, float>)
                size = 1 - _system.Random() * turn;
            else
                size = Vec4(1 - _system.Random() * turn, 1 - _system.Random() * turn,
                            1 - _system.Random() * turn, 1 - _system.Random() * turn);
            _shake[k] = end * sign * size * height(k);
            sign = -sign;
        }
    } else if constexpr (std::is_same_v<T, Vec2>) {
        flat([&](int k, Vec2 d) { _shake[k] = end * d; });
    } else if (end.z == 0) {
        // A strength without z stays in the plane; a 3D direction multiplied by it would lose part
        // of its length.
        flat([&](int k, Vec2 d) { _shake[k] = end * Vec3(d, 0); });
    } else {
        Vec3 previous{};
        for (int k = 0; k < n; ++k) {
            float z = _system.Random() * 2 - 1, around = _system.Random() * 2 * Pi;
            // A uniform z with a uniform angle spreads the directions evenly over the sphere.
            Vec3 any(std::sqrt(1 - z * z) * std::cos(around), std::sqrt(1 - z * z) * std::sin(around), z);
            Vec3 direction = any;
            if (k > 0) {
                Vec3 back = -previous;
                Vec3 side = any - glm::dot(any, back) * back;
                // When `any` is almost parallel to `back`, too little is left to normalize, so an
                // axis well away from `back` stands in and is made perpendicular afterwards.
                if (glm::length(side) < 1e-4f) side = std::abs(back.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
                side = glm::normalize(side - glm::dot(side, back) * back);
                float angle = _system.Random() * turn * Pi;
                direction = back * std::cos(angle) + side * std::sin(angle);
            }
            previous = direction;
            _shake[k] = end * direction * height(k);
        }
    }
}

template <class T>
void ValueTween<T>::MakePath() {
    _route.clear();
    _route.push_back(_start);
    // Relative points each count from the start, not from the point before.
    for (const T& p : points) _route.push_back(relative ? _start + p : p);
    _along.assign(1, 0.0f);
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        const int segments = static_cast<int>(_route.size()) - 1;
        T last = _start;
        for (int i = 0; i < segments * SamplesPerSegment; ++i) {
            int seg = i / SamplesPerSegment;
            float f = static_cast<float>(i % SamplesPerSegment + 1) / SamplesPerSegment;
            T here;
            if (shape == PathShape::Linear) {
                here = _route[seg] + (_route[seg + 1] - _route[seg]) * f;
            } else {
                T p1 = _route[seg], p2 = _route[seg + 1];
                // The ends of the route have no outer neighbour, so one is mirrored beyond them.
                // PathPoint repeats this curve, and both must change together, or the measured
                // distances no longer fit it.
                T p0 = seg > 0 ? _route[seg - 1] : p1 * 2.0f - p2;
                T p3 = seg + 2 < static_cast<int>(_route.size()) ? _route[seg + 2] : p2 * 2.0f - p1;
                here = 0.5f * (2.0f * p1 + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f * f +
                               (3.0f * p1 - p0 - 3.0f * p2 + p3) * f * f * f);
            }
            _along.push_back(_along.back() + Length(here - last));
            last = here;
        }
    }
}

template <class T>
T ValueTween<T>::PathPoint(float fraction, T* direction) const {
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        const int segments = static_cast<int>(_route.size()) - 1;
        // Also reached when all points coincide. `direction` keeps the zero Render gave it, so
        // `orient` is not called.
        if (segments <= 0 || _along.back() <= 0) return _route.empty() ? _start : _route.back();
        // Even speed: find the sample whose distance along matches, then the curve parameter there.
        const float distance = fraction * _along.back();
        size_t i =
            static_cast<size_t>(std::upper_bound(_along.begin(), _along.end(), distance) - _along.begin());
        // At the full distance upper_bound returns the end, so the index is held to the last step.
        // On a straight route (0,0), (3,0), (3,1), half the way is distance 2; with steps of
        // 0.1875, i is 10 and s about 0.667, so x = 2.
        i = std::clamp<size_t>(i, 1, _along.size() - 1) - 1;
        const float span = _along[i + 1] - _along[i];
        const float s =
            (static_cast<float>(i) + (span > 0 ? (distance - _along[i]) / span : 0)) / SamplesPerSegment;
        const int seg = std::min(static_cast<int>(s), segments - 1);
        const float f = s - static_cast<float>(seg);
        const T p1 = _route[seg], p2 = _route[seg + 1];
        if (shape == PathShape::Linear) {
            *direction = p2 - p1;
            return p1 + (p2 - p1) * f;
        }
        const T p0 = seg > 0 ? _route[seg - 1] : p1 * 2.0f - p2;
        const T p3 = seg + 2 < static_cast<int>(_route.size()) ? _route[seg + 2] : p2 * 2.0f - p1;
        // The curve grouped by powers of f, so that `direction` is simply its derivative; Render
        // brings it to unit length.
        const T b = p2 - p0, c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3, d = 3.0f * p1 - p0 - 3.0f * p2 + p3;
        *direction = 0.5f * (b + 2.0f * c * f + 3.0f * d * f * f);
        return 0.5f * (2.0f * p1 + b * f + c * f * f + d * f * f * f);
    } else {
        (void)fraction;
        *direction = T{};
        return _start;
    }
}

// The header declares these extern, so a further type needs a line here as well as there.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Vec4>;
