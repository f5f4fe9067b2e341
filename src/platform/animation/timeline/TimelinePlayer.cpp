/*
 * Moves a timeline's clock and puts its tracks in the state of that moment. Playing, stopping and
 * jumping all go through Apply, which keeps states, set whether firing is on or not, apart from
 * moments such as signals, sounds and rig clip starts, which need it on. Successive stretches
 * leave out their start and include their end, so a moment on a frame boundary happens once.
 * Enabling the player adds it to TimelineSystem; disabling or destroying it takes it out.
 */
#include "platform/animation/timeline/TimelinePlayer.h"

#include <cmath>

#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/animation/rig/RigAnimation.h"

namespace {
TimelineSystem* System() { return TimelineSystem::Of<TimelineSystem>(); }

// Moments in (from, to], or [from, to] for the first stretch after a start.
bool Crossed(float at, float from, float to, bool includeFrom) {
    return (includeFrom ? at >= from : at > from) && at <= to;
}
}  // namespace

TimelinePlayer::~TimelinePlayer() {
    if (TimelineSystem* system = System()) system->Remove(this);
}

void TimelinePlayer::OnEnabled() {
    if (TimelineSystem* system = System()) system->Add(this);
}

void TimelinePlayer::OnDisabled() {
    if (TimelineSystem* system = System()) system->Remove(this);
}

void TimelinePlayer::Play() {
    if (!timeline) return;
    // Standing at the end means starting over; a player paused midway goes on from its time
    // without the pass at 0.
    if (time >= Duration()) time = 0;
    if (!playing && time == 0) Apply(0, 0, true, true);  // what stands at 0 happens as it starts
    playing = true;
}

void TimelinePlayer::Stop() {
    playing = false;
    time = 0;
    Evaluate();
}

void TimelinePlayer::SetTime(float seconds) {
    time = std::clamp(seconds, 0.0f, Duration());
    Evaluate();
}

// An empty stretch with firing off: states are set, but no signal, sound or rig clip starts.
void TimelinePlayer::Evaluate() { Apply(time, time, false, false); }

void TimelinePlayer::Bind(const std::string& trackName, SceneObject* object) { bindings[trackName] = object; }

void TimelinePlayer::BindOutput(int trackIndex, SceneObject* object) {
    // An index out of range is ignored. A valid one becomes the track's name, so tracks sharing
    // that name share the binding.
    if (!timeline || trackIndex < 0 || trackIndex >= static_cast<int>(timeline->tracks.size())) return;
    Bind(timeline->tracks[trackIndex].name, object);
}

void TimelinePlayer::Animate() { Advance(realTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void TimelinePlayer::Advance(float seconds) {
    if (!playing || !timeline) return;
    const float duration = Duration();
    float from = time;
    float to = time + std::max(seconds, 0.0f);
    if (to < duration) {
        time = to;
        Apply(from, to, true, false);
        return;
    }
    // A duration of 0 would make fmod give NaN, so an empty looping timeline finishes below
    // instead.
    if (wrap == TimelineWrap::Loop && duration > 0) {
        // The rest of this pass, then the start of the next; a huge step drops whole passes.
        Apply(from, duration, true, false);
        // With a duration of 10, going from 9.5 by 1 fires (9.5, 10], then [0, 0.5].
        time = std::fmod(to - duration, duration);
        Apply(0, time, true, true);
        return;
    }
    time = duration;
    // Cleared before the pass, so that a Play called by a signal or an onFinished listener is not
    // undone here.
    playing = false;
    Apply(from, duration, true, false);
    onFinished.Raise();
}

SceneObject* TimelinePlayer::TargetOf(const TimelineTrack& track) const {
    // A binding that holds no object falls back to the track's path.
    if (auto it = bindings.find(track.name); it != bindings.end() && it->second) return it->second.Get();
    return FindBelow(Object(), track.target);
}

void TimelinePlayer::Apply(float from, float to, bool fire, bool includeFrom) {
    // Signals may switch this player's object off or stop it; hold the timeline for the pass.
    const Timeline* source = timeline;
    for (const TimelineTrack& track : source->tracks) {
        SceneObject* target = TargetOf(track);
        switch (track.kind) {
            case TimelineTrackKind::Activation: {
                if (!target) break;
                bool on = false;
                // Spans include their start but not their end: of 0-2 and 2-4, the second keeps
                // the object on at 2. A span that ends with the timeline leaves the object off.
                for (const TimelineClip& clip : track.clips) on = on || (to >= clip.start && to < clip.end);
                if (target->ActiveSelf() != on) target->SetActive(on);
                break;
            }
            case TimelineTrackKind::Animation:
                if (!target) break;
                track.moves.Apply(*target, to);
                // The moves above follow jumps too, but a jump starts no rig clip.
                if (!fire) break;
                for (const TimelineClip& clip : track.clips)
                    if (!clip.clip.empty() && Crossed(clip.start, from, to, includeFrom))
                        if (auto* rig = target->GetComponent<RigAnimation>())
                            rig->PlayClip(0, clip.clip, clip.loop);
                break;
            case TimelineTrackKind::Sound:
                if (!fire) break;
                for (const TimelineClip& clip : track.clips) {
                    if (!Crossed(clip.start, from, to, includeFrom)) continue;
                    if (clip.audio)
                        AudioSource::OnObject(target ? *target : Object()).PlayOnce(clip.audio, clip.volume);
                    if (!clip.sound.empty()) onSound.Raise(clip.sound, clip.volume);
                }
                break;
            case TimelineTrackKind::Signal:
                if (!fire) break;
                for (const TimedCall& signal : track.signals)
                    if (Crossed(signal.time, from, to, includeFrom)) {
                        // A missing target matters only once a signal is due; until then the track
                        // is passed over.
                        if (!target)
                            throw std::runtime_error("no object at '" + track.target + "' for its signals");
                        signal.Invoke(*target);
                    }
                break;
            case TimelineTrackKind::Camera:
                ShowShot(track, target, to);
                break;
        }
    }
}

void TimelinePlayer::ShowShot(const TimelineTrack& track, SceneObject* target, float now) {
    if (!target) return;
    TimelineCameraOutput* output = nullptr;
    for (const auto& component : target->Components())
        if ((output = dynamic_cast<TimelineCameraOutput*>(component.get()))) break;
    if (!output) return;
    // The shot that started last among those running is in front; an earlier one still running is
    // what it blends over, until that one ends. After the last shot, the last one holds.
    const TimelineClip* current = nullptr;
    const TimelineClip* previous = nullptr;
    for (const TimelineClip& clip : track.clips) {
        if (now < clip.start || now >= clip.end) continue;
        if (!current || clip.start >= current->start) {
            // With shots 0-5 and 3-8, at 4 the first becomes previous and the second current. Of
            // two with the same start, the later in the list is in front.
            previous = current;
            current = &clip;
        } else if (!previous || clip.start > previous->start) {
            previous = &clip;
        }
    }
    if (!current) {
        // In a gap, the shot that ended last stands alone; before the first shot nothing is sent
        // to the output.
        for (const TimelineClip& clip : track.clips)
            if (clip.end <= now && (!current || clip.end >= current->end)) current = &clip;
        if (!current) return;
        output->ShowShot(current->camera, {}, 1);
        return;
    }
    float blend = 1;
    if (previous) {
        // Shots 0-5 and 3-8 overlap for 2 seconds, so at 4 the blend is (4 - 3) / 2 = 0.5.
        float overlap = std::min(previous->end, current->end) - current->start;
        blend = overlap > 0 ? std::clamp((now - current->start) / overlap, 0.0f, 1.0f) : 1.0f;
    }
    output->ShowShot(current->camera, previous ? previous->camera : std::string(), blend);
}
