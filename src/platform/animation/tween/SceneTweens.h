#pragma once
// Tween(x) for scene objects and components, and the kills by target that game code uses:
//   Tween(transform).Move(target, 0.5f).Ease(Ease::OutBack).OnComplete([this] { ... });
//   Tweens::Kill(glow, true);  // completes, then kills, the glow's running tweens
// An empty Ref throws when tweened, as any use of one does; killing by an empty Ref does nothing,
// since the tweens of what is gone are gone too.
#include <concepts>
#include <string_view>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/animation/tween/ComponentTweens.h"
#include "platform/animation/tween/TransformTweens.h"

inline TransformTweens Tween(SceneObject& object) { return TransformTweens(object); }
inline TransformTweens Tween(const Ref<SceneObject>& object) { return TransformTweens(*object); }

template <class T>
requires std::derived_from<T, SceneComponent> ComponentTweens<T> Tween(T& component) {
    return ComponentTweens<T>(component);
}
template <class T>
requires std::derived_from<T, SceneComponent> ComponentTweens<T> Tween(const Ref<T>& component) {
    return ComponentTweens<T>(*component);
}

namespace Tweens {
/// Kills the running tweens of a transform (pass the object) or of a component; with `complete` they
/// first jump to their end (endless ones stay where they are). Returns how many.
int Kill(const Referable& target, bool complete = false);
template <class T>
int Kill(const Ref<T>& target, bool complete = false) {
    T* t = target.Get();
    return t ? Kill(*t, complete) : 0;
}
int Complete(const Referable& target);
template <class T>
int Complete(const Ref<T>& target) {
    T* t = target.Get();
    return t ? Complete(*t) : 0;
}
bool HasTweens(const Referable& target);
int Pause(const Referable& target);
int Play(const Referable& target);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
/// From now on new tweens follow real time rather than game time, unless they say otherwise.
void SetIgnoreTimeScaleByDefault(bool ignore);
/// Running tweens and sequences of the app.
int ActiveCount();
}  // namespace Tweens
