/*
 * Plays clips on numbered tracks of a rig and writes the result into a pose. Play and Queue put
 * entries on a track, Update moves them through time, and Apply reads their times and weights
 * without changing them. An entry that replaces another keeps it in `from` until the blend is
 * over. Callers hold weak handles, which stop answering once their entry ends or its record is
 * reused. What happens along the way is collected in _pending and told to listeners at the end of
 * Update, never while tracks are moving.
 */
#include "platform/animation/rig/RigPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/animation/rig/RigPose.h"

// `time` keeps growing past the end, and this brings it back into the clip. At time 2.5 in a clip
// of 1 second, a looping entry gives 0.5 and any other gives 1. A clip without length gives 0,
// since fmod by zero is not a number.
float RigPlayEntry::ClipTime() const {
    float duration = clip ? clip->duration : 0;
    if (duration <= 0) return 0;
    if (!loop) return std::min(time, duration);
    return std::fmod(time, duration);
}

// MakeEntry reuses records, so a weak pointer that still locks may lead to a later clip's entry.
// The generation tells the two apart.
std::shared_ptr<RigPlayEntry> RigPlayback::Resolve() const {
    auto entry = _entry.lock();
    return entry && entry->generation == _generation ? entry : nullptr;
}

std::shared_ptr<RigPlayEntry> RigPlayback::Lock() const {
    auto entry = Resolve();
    return entry && entry->alive ? entry : nullptr;
}

bool RigPlayback::Alive() const { return Lock() != nullptr; }
const RigClip* RigPlayback::Clip() const {
    auto e = Lock();
    return e ? e->clip : nullptr;
}
std::string_view RigPlayback::ClipName() const {
    auto e = Lock();
    return e ? std::string_view(e->clip->name) : std::string_view();
}
int RigPlayback::Track() const {
    auto e = Lock();
    return e ? e->track : -1;
}
float RigPlayback::Weight() const {
    auto e = Lock();
    return e ? e->weight : 0.0f;
}
void RigPlayback::SetWeight(float weight) {
    if (auto e = Lock()) e->weight = std::clamp(weight, 0.0f, 1.0f);
}
float RigPlayback::TimeScale() const {
    auto e = Lock();
    return e ? e->timeScale : 0.0f;
}
void RigPlayback::SetTimeScale(float scale) {
    if (auto e = Lock()) e->timeScale = std::max(scale, 0.0f);
}
float RigPlayback::Delay() const {
    auto e = Lock();
    return e ? e->delay : 0.0f;
}
void RigPlayback::SetDelay(float seconds) {
    // Once the entry has started its delay is spent, so a late change is ignored.
    if (auto e = Lock(); e && !e->started) e->delay = std::max(seconds, 0.0f);
}
float RigPlayback::MixDuration() const {
    auto e = Lock();
    return e ? e->mixDuration : 0.0f;
}
void RigPlayback::SetMixDuration(float seconds) {
    if (auto e = Lock()) e->mixDuration = std::max(seconds, 0.0f);
}
bool RigPlayback::Loop() const {
    auto e = Lock();
    return e && e->loop;
}
void RigPlayback::SetLoop(bool loop) {
    if (auto e = Lock()) e->loop = loop;
}
float RigPlayback::Time() const {
    auto e = Lock();
    return e ? e->time : 0.0f;
}
bool RigPlayback::Complete() const {
    auto e = Lock();
    return e && e->completions > 0;
}

// Entries die here without an End notice, and notices still waiting are dropped. They must be
// marked by hand: _entries goes on holding the records, so the handles' weak pointers would not
// expire by themselves.
void RigPlayer::Reset(std::shared_ptr<const RigData> data) {
    for (Track& track : _tracks) {
        if (track.current) {
            if (track.current->from) track.current->from->alive = false;
            track.current->alive = false;
        }
        for (auto& queued : track.queue) queued->alive = false;
    }
    _tracks.clear();
    _pending.clear();
    _data = std::move(data);
    // Room for what a rig in play uses at once (a clip, the one it blends from, their notices), made
    // now rather than at the first change of clip in the middle of play.
    if (_data) {
        _pending.reserve(kUsualNotices);
        while (_entries.size() < kUsualEntries) _entries.push_back(std::make_shared<RigPlayEntry>());
    }
}

RigPlayer::Track* RigPlayer::TrackFor(int track) {
    if (track < 0 || track >= MaxTracks) {
        Log::Error("rig {}: track {} is outside 0..{}", _data ? _data->name : "", track, MaxTracks - 1);
        return nullptr;
    }
    // Growing the vector can move the tracks, so a Track pointer or reference taken earlier must
    // not be used after this.
    if (track >= TrackCount()) _tracks.resize(track + 1);
    return &_tracks[track];
}

std::shared_ptr<RigPlayEntry> RigPlayer::MakeEntry(int track, const RigClip* clip, bool loop) {
    // A record that only this list still holds is free: reusing it keeps a pip that changes clips
    // every few frames from allocating.
    std::shared_ptr<RigPlayEntry> entry;
    for (auto& kept : _entries) {
        // A count of 1 means that no track, queue or `from` holds the record. Handles are weak and
        // do not count, so some may still point at it.
        if (kept.use_count() != 1) continue;
        uint32_t generation = kept->generation + 1;
        *kept = RigPlayEntry{};
        // The generation has to survive the wipe and go up by one, or old handles would take the
        // new clip for theirs.
        kept->generation = generation;
        entry = kept;
        break;
    }
    if (!entry) entry = _entries.emplace_back(std::make_shared<RigPlayEntry>());
    entry->clip = clip;
    entry->track = track;
    entry->loop = loop;
    return entry;
}

// Ending twice is harmless, because a dead entry returns early and so gives one End notice. Its
// own `from` is only let go here, without a notice, so callers end that one first.
void RigPlayer::End(const std::shared_ptr<RigPlayEntry>& entry) {
    if (!entry || !entry->alive) return;
    Notify(RigNotice::Kind::End, entry);
    entry->alive = false;
    entry->from.reset();
}

RigPlayback RigPlayer::Play(int track, std::string_view clip, bool loop) {
    return Play(track, _data ? _data->FindClip(clip) : nullptr, loop);
}

// With no clip or a track out of range the handle is empty and the track plays on as before.
// Otherwise the queue is ended as well. The replaced clip stays alive as `from`: if B is blending
// in over A and C is played, A ends now and C blends from B.
RigPlayback RigPlayer::Play(int track, const RigClip* clip, bool loop) {
    if (!clip || !_data) return {};
    Track* t = TrackFor(track);
    if (!t) return {};
    for (auto& queued : t->queue) End(queued);
    t->queue.clear();
    auto entry = MakeEntry(track, clip, loop);
    if (auto old = t->current) {
        // Only one clip blends out at a time: one that was still blending out goes at once.
        End(old->from);
        old->from.reset();
        entry->mixDuration = _data->MixDuration(old->clip, clip);
        entry->from = old;
    }
    t->current = entry;
    return RigPlayback(entry);
}

RigPlayback RigPlayer::Queue(int track, std::string_view clipName, bool loop, float delay) {
    const RigClip* clip = _data ? _data->FindClip(clipName) : nullptr;
    if (!clip) return {};
    Track* t = TrackFor(track);
    if (!t) return {};
    if (!t->current) {
        RigPlayback playback = Play(track, clip, loop);
        playback.SetDelay(delay);
        return playback;
    }
    auto entry = MakeEntry(track, clip, loop);
    entry->delay = std::max(delay, 0.0f);
    // The blend is looked up against the clip that will be playing just before this one, which is
    // the last in the queue if there is one.
    const RigPlayEntry& before = t->queue.empty() ? *t->current : *t->queue.back();
    entry->mixDuration = _data->MixDuration(before.clip, clip);
    // A looping clip is left at the end of the cycle it is in: queued after 3 completions, the new
    // clip waits for the 4th. Behind another queued clip the count is 0, as that one has not begun
    // and its first completion is enough.
    entry->startAfterCompletions = t->queue.empty() ? t->current->completions : 0;
    t->queue.push_back(entry);
    return RigPlayback(entry);
}

// Stops the track at once, without a blend. The End notices wait for the next Update to be told.
void RigPlayer::Clear(int track) {
    if (track < 0 || track >= TrackCount()) return;
    Track& t = _tracks[track];
    for (auto& queued : t.queue) End(queued);
    t.queue.clear();
    if (t.current) {
        End(t.current->from);
        End(t.current);
        t.current.reset();
    }
}

void RigPlayer::ClearAll() {
    for (int track = 0; track < TrackCount(); ++track) Clear(track);
}

RigPlayback RigPlayer::Current(int track) const {
    if (track < 0 || track >= TrackCount() || !_tracks[track].current) return {};
    return RigPlayback(_tracks[track].current);
}

void RigPlayer::Notify(RigNotice::Kind kind, const std::shared_ptr<RigPlayEntry>& entry,
                       const RigEvent* event) {
    // Track and clip are copied into the notice because the handle of an ended entry no longer
    // gives them.
    _pending.push_back({kind, entry->track, entry->clip, RigPlayback(entry), event});
}

void RigPlayer::Update(float seconds) {
    seconds = std::max(seconds, 0.0f) * std::max(timeScale, 0.0f);
    for (int track = 0; track < TrackCount(); ++track) StepTrack(track, seconds);
    // A listener that calls Update itself gets here: the tracks move, and the outer loop tells the
    // new notices.
    if (_dispatching) return;
    // Listeners run after every track has moved, so that a listener that plays a clip sees a settled
    // player; notices that its changes cause are told in the same pass.
    _dispatching = true;
    // The size is read again on each pass because listeners may add notices. The limit stops
    // listeners that keep causing new ones, and what lies beyond it is dropped.
    for (size_t i = 0; i < _pending.size() && i < 4096; ++i) {
        // Taken as a copy, since a listener that adds a notice may make the vector reallocate.
        RigNotice notice = _pending[i];
        notices.Raise(notice);
    }
    _pending.clear();
    _dispatching = false;
}

// StepCurrent returns the seconds left over, or a negative number when the track stays on its
// clip. With queued clips of 0.1 seconds and no delays, a step of 0.25 finishes the first with
// 0.15 left, the second with 0.05 left, and moves the third by 0.05. The guard bounds the run when
// clips have no length.
void RigPlayer::StepTrack(int index, float seconds) {
    Track& track = _tracks[index];
    if (!track.current && !track.queue.empty()) StartNext(track);
    // A step may finish several short queued clips; each hands its unused time to the next.
    for (int guard = 0; track.current && guard < 64; ++guard) {
        float left = StepCurrent(track, seconds);
        if (left < 0 || track.queue.empty()) break;
        StartNext(track);
        seconds = left;
    }
}

void RigPlayer::StartNext(Track& track) {
    auto next = track.queue.front();
    track.queue.erase(track.queue.begin());
    if (auto old = track.current) {
        End(old->from);
        old->from.reset();
        next->from = old;
    }
    track.current = next;
}

float RigPlayer::StepCurrent(Track& track, float seconds) {
    std::shared_ptr<RigPlayEntry> entry = track.current;
    RigPlayEntry& e = *entry;
    // The outgoing clip moves before the delay is looked at, so it keeps playing while the new one
    // waits.
    if (e.from) e.from->time += seconds * e.from->timeScale;
    if (e.delay > 0) {
        if (seconds < e.delay) {
            e.delay -= seconds;
            return -1;
        }
        // Only the rest of the step counts for the clip: a delay of 0.2 in a step of 0.5 leaves
        // 0.3.
        seconds -= e.delay;
        e.delay = 0;
    }
    if (e.from) {
        e.mixTime += seconds;
        // A blend of length 0 is over on the first step after the delay, so the old clip's End is
        // noted before the new one's Start.
        if (e.mixTime >= e.mixDuration) {
            End(e.from);
            e.from.reset();
        }
    }
    if (!e.started) {
        e.started = true;
        Notify(RigNotice::Kind::Start, entry);
    }

    const bool waiting = !track.queue.empty();
    const int needed = waiting ? track.queue.front()->startAfterCompletions : 0;
    // Turns clip time past the end into step seconds: 0.4 too far at a time scale of 2 is 0.2
    // seconds. The cap matters for a clip that finished long ago, which can hand on no more than
    // this step. A time scale of 0 gives 0 instead of a division by zero.
    auto realSeconds = [&](float clipSeconds) {
        return e.timeScale > 0 ? std::min(seconds, clipSeconds / e.timeScale) : 0.0f;
    };
    float handover = -1;
    const float before = e.time;
    e.time += seconds * e.timeScale;
    const float duration = e.clip->duration;

    // Walks the step cycle by cycle. With a duration of 1, going from 0.8 to 2.3 covers 0.8 to 1,
    // then 0 to 1, then 0 to 0.3, with a completion after each of the first two. A looping clip
    // without length would never get out of this, so it takes the branch below and completes once.
    if (e.loop && duration > 0) {
        float from = before;
        for (int cycles = 0;; ++cycles) {
            float cycleStart = std::floor(from / duration) * duration;
            float cycleEnd = cycleStart + duration;
            if (e.time < cycleEnd) {
                FireEvents(entry, from - cycleStart, e.time - cycleStart, false);
                break;
            }
            FireEvents(entry, from - cycleStart, duration, true);
            ++e.completions;
            Notify(RigNotice::Kind::Complete, entry);
            // Only the first cycle end that satisfies the queued clip sets the time handed over.
            if (waiting && handover < 0 && e.completions > needed) handover = realSeconds(e.time - cycleEnd);
            from = cycleEnd;
            if (cycles > 100) {
                // A huge step over a short loop: drop the cycles in between rather than tell each.
                e.time = std::fmod(e.time, duration);
                break;
            }
        }
    } else if (!e.finished) {
        FireEvents(entry, before, std::min(e.time, duration), e.time >= duration);
        if (e.time >= duration) {
            e.finished = true;
            ++e.completions;
            Notify(RigNotice::Kind::Complete, entry);
        }
        if (e.finished && waiting) handover = realSeconds(e.time - duration);
    } else if (waiting) {
        // The clip finished in an earlier step and has been holding its end, so a clip queued
        // since then takes over right away.
        handover = realSeconds(e.time - duration);
    }
    return handover;
}

void RigPlayer::FireEvents(const std::shared_ptr<RigPlayEntry>& entry, float from, float to,
                           bool includeEnd) {
    for (const RigEvent& event : entry->clip->events) {
        if (event.time < from) continue;
        // An event exactly at `to` is left for the next call, which starts there, so it fires
        // once. At the end of a clip or cycle no such call follows, hence includeEnd. Stopping at
        // the first later event relies on the list being in order of time.
        if (event.time > to || (event.time == to && !includeEnd)) break;
        Notify(RigNotice::Kind::Event, entry, &event);
    }
}

// Keeps the pose as the lower tracks left it, for BlendFromBelow to mix with. The two must be
// called as a pair around one track's clips.
void RigPlayer::SaveBelow(const RigPose& pose) {
    _belowBones.resize(pose.BoneCount());
    for (int i = 0; i < pose.BoneCount(); ++i) {
        const RigBone& bone = *pose.Bone(i);
        _belowBones[i] = {bone.position, bone.rotation, bone.scale};
    }
    _belowColors.resize(pose.SlotCount());
    for (int i = 0; i < pose.SlotCount(); ++i) _belowColors[i] = pose.Slot(i)->ShownColor();
}

void RigPlayer::BlendFromBelow(RigPose& pose, float weight) {
    for (int i = 0; i < pose.BoneCount(); ++i) {
        RigBone& bone = *pose.Bone(i);
        const BoneValues& below = _belowBones[i];
        // The weight moves the value from the lower tracks' result towards this track's: from 10
        // to 20 at 0.25 gives 12.5. Rotation goes through LerpAngle instead.
        bone.position = below.position + (bone.position - below.position) * weight;
        bone.rotation = LerpAngle(below.rotation, bone.rotation, weight);
        bone.scale = below.scale + (bone.scale - below.scale) * weight;
    }
    for (int i = 0; i < pose.SlotCount(); ++i) {
        RigSlot& slot = *pose.Slot(i);
        slot._shownColor = _belowColors[i] + (slot._shownColor - _belowColors[i]) * weight;
    }
}

// Tracks are applied in rising order, so a higher one is laid over the lower ones. A pose made
// from other rig data is left untouched.
void RigPlayer::Apply(RigPose& pose) {
    if (pose.Data() != _data) return;
    for (Track& track : _tracks) {
        if (!track.current) continue;
        const RigPlayEntry& e = *track.current;
        const RigPlayEntry* from = e.from.get();
        // A delayed clip with nothing to blend from has nothing to show yet, so the lower tracks
        // stay as they are.
        if (e.delay > 0 && !from) continue;
        float weight = e.weight;
        if (weight <= 0) continue;
        float mix = 1;
        if (e.delay > 0)
            mix = 0;
        else if (from && e.mixDuration > 0)
            mix = std::clamp(e.mixTime / e.mixDuration, 0.0f, 1.0f);
        bool partial = weight < 1;
        if (partial) SaveBelow(pose);
        // Attachments cannot blend: the outgoing clip's show until the incoming one starts, and a
        // track's show only while it weighs at least half.
        bool attachments = weight >= 0.5f;
        // The outgoing clip goes first and the incoming one on top: 0.1 seconds into a blend of
        // 0.4, mix is 0.25 and they get 0.75 and 0.25. The track's own weight is left out here and
        // comes in once, through BlendFromBelow.
        if (from && mix < 1)
            from->clip->Apply(pose, from->ClipTime(), {1 - mix, attachments && mix <= 0, e.clip, 1});
        if (mix > 0) e.clip->Apply(pose, e.ClipTime(), {mix, attachments});
        if (partial) BlendFromBelow(pose, weight);
    }
}
