#include "platform/animation/tween/SceneTweens.h"

#include "platform/animation/tween/TweenSystem.h"

namespace Tweens {
namespace {
uint64_t KeyOf(const Referable& target) { return TweenTargetOf(target).key; }
}  // namespace

int Kill(const Referable& target, bool complete) {
    return TweenSystem::Current().Kill(KeyOf(target), complete);
}
int Complete(const Referable& target) { return TweenSystem::Current().Complete(KeyOf(target)); }
bool HasTweens(const Referable& target) { return TweenSystem::Current().HasTweens(KeyOf(target)); }
int Pause(const Referable& target) { return TweenSystem::Current().Pause(KeyOf(target)); }
int Play(const Referable& target) { return TweenSystem::Current().Play(KeyOf(target)); }
int KillById(std::string_view id, bool complete) { return TweenSystem::Current().KillById(id, complete); }
int KillAll(bool complete) { return TweenSystem::Current().KillAll(complete); }
void SetIgnoreTimeScaleByDefault(bool ignore) { TweenSystem::Current().SetIgnoreTimeScaleByDefault(ignore); }
int ActiveCount() {
    TweenSystem* system = TweenSystem::CurrentOrNull();
    return system ? system->ActiveCount() : 0;
}
}  // namespace Tweens
