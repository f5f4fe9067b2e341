/*
 * Looks the tween up afresh on each call and acts on it there, doing nothing when the lookup
 * fails. The settings go through Set, which finds the node, changes its fields and lets the system
 * redo an end value that was shown early. Kill, Complete and Restart work on the node or the
 * system directly and leave a tween inside a sequence alone.
 */
#include "platform/animation/tween/TweenHandle.h"

#include <utility>

#include "platform/animation/tween/TweenSystem.h"

TweenNode* TweenHandle::Node() const {
    TweenSystem* system = TweenSystem::CurrentOrNull();
    return system ? system->Find(*this) : nullptr;
}

template <class Change>
TweenHandle& TweenHandle::Set(Change change) {
    if (TweenNode* node = Node()) {
        change(*node);
        // A tween of no length may already show its end, so that is taken back and shown again
        // under the new setting. After Delay(1) it is only taken back: ApplyEarly refuses a
        // delayed tween, and the end waits for its second to pass.
        TweenSystem::Current().Reconsider(*node);
    }
    return *this;
}

TweenHandle& TweenHandle::Ease(::Ease ease, float amount, float period) {
    return Set([&](TweenNode& n) {
        n.ease = ease;
        n.easeAmount = amount;
        n.easePeriod = period;
        // Eased prefers a curve whenever one is set, so an earlier curve has to go for the named
        // ease to count.
        n.easeCurve = nullptr;
    });
}
TweenHandle& TweenHandle::Ease(EaseCurve curve) {
    return Set([&](TweenNode& n) { n.easeCurve = std::move(curve); });
}
TweenHandle& TweenHandle::Loop(::Loop kind) { return Loop(-1, kind); }
TweenHandle& TweenHandle::Loop(int count, ::Loop kind) {
    return Set([&](TweenNode& n) {
        // Any negative count becomes -1 and 0 becomes 1.
        n.loops = count < 0 ? -1 : std::max(count, 1);
        n.loopKind = kind;
    });
}
TweenHandle& TweenHandle::Delay(float seconds) {
    return Set([&](TweenNode& n) {
        // Positions count the delay in, so changing it after the start would shift the progress of
        // a running tween.
        if (!n.Started()) n.delay = std::max(seconds, 0.0f);
    });
}
TweenHandle& TweenHandle::From() {
    return Set([&](TweenNode& n) {
        // The target has to show its own value again before MakeFrom turns that value into the
        // end.
        n.TakeBackEarly();
        if (!n.Begun()) n.MakeFrom();
    });
}
TweenHandle& TweenHandle::Relative(bool relative) {
    return Set([&](TweenNode& n) { n.relative = relative; });
}
TweenHandle& TweenHandle::SpeedBased(bool speedBased) {
    return Set([&](TweenNode& n) {
        // Begin turns the speed into a duration, so the flag is fixed from then on. A tween shown
        // early still takes it, since undoing that lets Begin run again.
        if (!n.Begun() || n.AppliedEarly()) n.speedBased = speedBased;
    });
}
TweenHandle& TweenHandle::Snap(bool snap) {
    return Set([&](TweenNode& n) { n.snap = snap; });
}
TweenHandle& TweenHandle::IgnoreTimeScale(bool ignore) {
    return Set([&](TweenNode& n) { n.ignoreTimeScale = ignore; });
}
TweenHandle& TweenHandle::TimeScale(float scale) {
    return Set([&](TweenNode& n) { n.timeScale = std::max(scale, 0.0f); });
}
TweenHandle& TweenHandle::Id(uint64_t id) {
    return Set([&](TweenNode& n) { n.id = id; });
}
TweenHandle& TweenHandle::Id(std::string_view id) { return Id(TweenSystem::HashId(id)); }
TweenHandle& TweenHandle::Owner(TweenTarget owner) {
    return Set([&](TweenNode& n) { n.owner = owner; });
}

TweenHandle& TweenHandle::OnStart(TweenCallback callback) {
    return Set([&](TweenNode& n) { n.onStart = std::move(callback); });
}
TweenHandle& TweenHandle::OnUpdate(TweenCallback callback) {
    return Set([&](TweenNode& n) { n.onUpdate = std::move(callback); });
}
TweenHandle& TweenHandle::OnStepComplete(TweenCallback callback) {
    return Set([&](TweenNode& n) { n.onStepComplete = std::move(callback); });
}
TweenHandle& TweenHandle::OnComplete(TweenCallback callback) {
    return Set([&](TweenNode& n) { n.onComplete = std::move(callback); });
}
TweenHandle& TweenHandle::OnKill(TweenCallback callback) {
    return Set([&](TweenNode& n) { n.onKill = std::move(callback); });
}

void TweenHandle::Kill(bool complete) {
    if (TweenNode* node = Node(); node && !node->Nested()) TweenSystem::Current().KillNode(*node, complete);
}
void TweenHandle::Complete() {
    if (TweenNode* node = Node(); node && !node->Nested()) TweenSystem::Current().CompleteNode(*node);
}
void TweenHandle::Pause() {
    Set([](TweenNode& n) { n.paused = true; });
}
void TweenHandle::Play() {
    Set([](TweenNode& n) { n.paused = false; });
}
void TweenHandle::Restart() {
    TweenNode* node = Node();
    if (!node || node->Nested()) return;
    if (!node->Alive()) {
        TweenSystem::Current().KillNode(*node, false, true);
        return;
    }
    node->paused = false;
    // Time 0 lies before any delay, so the wait runs again, but an OnStart already raised is not
    // repeated.
    if (node->Begun()) node->SetTime(0);
}

bool TweenHandle::IsActive() const { return Node() != nullptr; }
bool TweenHandle::IsPlaying() const {
    TweenNode* node = Node();
    return node && !node->paused;
}
float TweenHandle::Elapsed() const {
    TweenNode* node = Node();
    return node ? static_cast<float>(node->Position()) : 0.0f;
}
float TweenHandle::Duration() const {
    TweenNode* node = Node();
    return node ? node->duration : 0.0f;
}
