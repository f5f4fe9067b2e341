/*
 * Plays keyed clips on an object and the objects below it. Play shows a clip at 0 and fires its
 * events there; Advance then moves the time on, fires the events it passes and poses the targets.
 * The clip is kept by name and looked up again on each step. An event may itself call Play, so
 * Fire reports a new start and Advance then leaves the new clip's time and pose alone.
 */
#include "platform/animation/timeline/Animator.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
AnimatorSystem* System() { return AnimatorSystem::Of<AnimatorSystem>(); }
}  // namespace

float AnimatorClip::Length() const {
    // A given duration can only lengthen the clip: 2 with a last key at 3 gives 3.
    float end = duration;
    for (const TransformCurve& curve : curves) end = std::max(end, curve.End());
    for (const TimedCall& event : events) end = std::max(end, event.time);
    return end;
}

Animator::~Animator() {
    if (AnimatorSystem* system = System()) system->Remove(this);
}

void Animator::OnCreate() {
    for (const AnimatorClip& c : clips) {
        for (const TransformCurve& curve : c.curves)
            if (std::string problem = curve.Problem(); !problem.empty())
                Log::Fault(Path(), fmt::format("clip '{}': {}", c.name, problem));
        for (const TimedCall& event : c.events)
            if (std::string problem = event.Problem(); !problem.empty())
                Log::Fault(Path(), fmt::format("clip '{}': {}", c.name, problem));
    }
    if (!startClip.empty() && !Play(startClip)) Log::Fault(Path(), fmt::format("no clip '{}'", startClip));
}

void Animator::OnEnabled() {
    if (AnimatorSystem* system = System()) system->Add(this);
}

void Animator::OnDisabled() {
    if (AnimatorSystem* system = System()) system->Remove(this);
}

const AnimatorClip* Animator::FindClip(std::string_view clipName) const {
    for (const AnimatorClip& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

float Animator::Parameter(std::string name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? 0.0f : it->second;
}

bool Animator::Play(std::string clipName) {
    const AnimatorClip* c = FindClip(clipName);
    if (!c) return false;
    clip = std::move(clipName);
    time = 0;
    playing = true;
    ++_starts;
    Show(*c, 0);
    Fire(*c, 0, 0, true);
    return true;
}

void Animator::Animate() { Advance(realTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void Animator::Advance(float seconds) {
    if (!playing) return;
    const AnimatorClip* c = FindClip(clip);
    if (!c) {
        playing = false;
        return;
    }
    float rate = speed * c->speed * (c->speedParameter.empty() ? 1.0f : Parameter(c->speedParameter));
    // A negative rate holds the clip still; so does a speed parameter that was never set, since it
    // reads as 0.
    float step = std::max(seconds * rate, 0.0f);
    float length = c->Length();
    float from = time, to = time + step;
    if (to < length) {
        time = to;
        if (!Fire(*c, from, to, false)) return;
    } else if (c->loop && length > 0) {
        // With length 2, going from 1.5 by 1 fires (1.5, 2], wraps to 0.5 and fires [0, 0.5].
        // Whole extra passes are dropped with their events.
        if (!Fire(*c, from, length, false)) return;
        time = std::fmod(to - length, length);
        if (!Fire(*c, 0, time, true)) return;
    } else {
        time = length;
        // Cleared before firing, so an event at the end finds the clip stopped and may start
        // another.
        playing = false;
        if (!Fire(*c, from, length, false)) return;
    }
    Show(*c, time);
}

void Animator::Show(const AnimatorClip& c, float at) {
    for (const TransformCurve& curve : c.curves)
        if (SceneObject* target = FindBelow(Object(), curve.target)) curve.Apply(*target, at);
}

bool Animator::Fire(const AnimatorClip& c, float from, float to, bool includeFrom) {
    const int starts = _starts;
    for (const TimedCall& event : c.events) {
        bool crossed = (includeFrom ? event.time >= from : event.time > from) && event.time <= to;
        if (crossed) event.Invoke(Object());
        // The counter shows even a restart of the same clip, which comparing names would miss.
        if (_starts != starts) return false;
    }
    return true;
}
