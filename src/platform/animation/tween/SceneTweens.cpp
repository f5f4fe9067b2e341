/*
 * Forwards the game-facing calls on tweens to the running TweenSystem. Calls by target first turn
 * the object or component into the same key its tweens were made with, so the system can match
 * them by number. Most go through OnSystem, which answers for a missing system.
 */
#include "platform/animation/tween/SceneTweens.h"

#include <utility>

#include "platform/animation/tween/TweenSystem.h"

namespace Tweens {
namespace {
uint64_t KeyOf(const Referable& target) { return TweenTargetOf(target).key; }

// With no app running (a component torn down after the app's systems) there is nothing to reach.
template <class F>
auto OnSystem(F f, decltype(f(std::declval<TweenSystem&>())) otherwise = {}) {
    // The fallback is the empty value of whatever f returns, so without a system counts come back
    // as 0 and HasTweens as false. f runs before this returns, which is why the callers may
    // capture by reference.
    TweenSystem* system = TweenSystem::CurrentOrNull();
    return system ? f(*system) : otherwise;
}
}  // namespace

int Kill(const Referable& target, bool complete) {
    return OnSystem([&](TweenSystem& s) { return s.Kill(KeyOf(target), complete); });
}
int Complete(const Referable& target) {
    return OnSystem([&](TweenSystem& s) { return s.Complete(KeyOf(target)); });
}
bool HasTweens(const Referable& target) {
    return OnSystem([&](TweenSystem& s) { return s.HasTweens(KeyOf(target)); });
}
int Pause(const Referable& target) {
    return OnSystem([&](TweenSystem& s) { return s.Pause(KeyOf(target)); });
}
int Play(const Referable& target) {
    return OnSystem([&](TweenSystem& s) { return s.Play(KeyOf(target)); });
}
int KillById(std::string_view id, bool complete) {
    return OnSystem([&](TweenSystem& s) { return s.KillById(id, complete); });
}
int KillAll(bool complete) {
    return OnSystem([&](TweenSystem& s) { return s.KillAll(complete); });
}
// This one uses Current() directly and has no fallback for a missing system, unlike the calls
// around it.
void SetIgnoreTimeScaleByDefault(bool ignore) { TweenSystem::Current().SetIgnoreTimeScaleByDefault(ignore); }
int ActiveCount() {
    return OnSystem([](TweenSystem& s) { return s.ActiveCount(); });
}
}  // namespace Tweens
