#include "platform/animation/tween/TweenRunner.h"

#include "platform/Binding.h"
#include "platform/Random.h"
#include "platform/Time.h"

TweenRunner::TweenRunner() {
    // From the app's seeded generator, so that a seed gives the same shakes.
    _tweens.Seed(static_cast<uint64_t>(Random::Range(1, 1 << 30)));
    Binding::AddStat("tweens", [this] { return static_cast<long long>(_tweens.ActiveCount()); });
}

void TweenRunner::Animate() { _tweens.Update(Time::deltaTime, Time::unscaledDeltaTime); }
