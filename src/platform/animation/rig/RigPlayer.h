#pragma once
// Plays clips on a rig: numbered tracks, each laid over the ones below it by its weight.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/rig/RigClip.h"
#include "platform/animation/rig/RigData.h"
#include "platform/animation/rig/RigListeners.h"

class RigPose;

/// The player's record of one clip on a track. Game code reaches it through a RigPlayback.
struct RigPlayEntry {
    const RigClip* clip = nullptr;
    int track = 0;
    bool loop = false;
    float weight = 1;
    float timeScale = 1;
    float delay = 0;        // seconds still to wait before the clip starts
    float mixDuration = 0;  // seconds to blend in from the entry it follows
    float mixTime = 0;
    float time = 0;  // seconds of clip played since it started, loops included
    int completions = 0;
    int startAfterCompletions = 0;  // a queued entry waits for its predecessor to complete this often
    bool started = false;
    bool finished = false;  // a clip played once has reached its end and holds its last frame
    bool alive = true;
    std::shared_ptr<RigPlayEntry> from;  // blending out while this one blends in
    /// The player reuses a record that nothing holds any more; a playback of its earlier use
    /// tells by this that it is not its clip.
    uint32_t generation = 0;

    float ClipTime() const;
};

/// A clip put on a track. It stays valid after the clip has left its track: then it reads as not alive,
/// its setters do nothing and its getters give their defaults.
class RigPlayback {
public:
    RigPlayback() = default;
    explicit RigPlayback(const std::shared_ptr<RigPlayEntry>& entry)
        : _entry(entry), _generation(entry ? entry->generation : 0) {}

    /// Still current, queued or blending out on its track.
    bool Alive() const;
    explicit operator bool() const { return Alive(); }
    const RigClip* Clip() const;
    std::string_view ClipName() const;
    int Track() const;

    /// 0..1: how far the clip is laid over the tracks below.
    float Weight() const;
    void SetWeight(float weight);
    /// Speed of the clip; negative counts as 0.
    float TimeScale() const;
    void SetTimeScale(float scale);
    /// Seconds the clip waits, once it has its turn, before it starts; what played before goes on
    /// playing meanwhile.
    float Delay() const;
    void SetDelay(float seconds);
    float MixDuration() const;
    void SetMixDuration(float seconds);
    bool Loop() const;
    void SetLoop(bool loop);
    /// Seconds of clip played, loops included.
    float Time() const;
    /// Once it has played to the end (for a loop: through once).
    bool Complete() const;

    bool operator==(const RigPlayback& other) const { return Resolve() == other.Resolve(); }

private:
    /// The record while it is still this playback's (alive or not), else null.
    std::shared_ptr<RigPlayEntry> Resolve() const;
    std::shared_ptr<RigPlayEntry> Lock() const;
    std::weak_ptr<RigPlayEntry> _entry;
    uint32_t _generation = 0;
};

struct RigNotice {
    enum class Kind : std::uint8_t {
        Start,     // the clip began, after any delay
        Complete,  // played to its end; a loop, at the end of every cycle
        End,       // left its track: replaced, cleared, or blended out
        Event,     // passed one of the clip's events
    };
    Kind kind = Kind::Start;
    int track = 0;
    const RigClip* clip = nullptr;  // kept here, since the playback may have gone by the time it is told
    RigPlayback playback;
    const RigEvent* event = nullptr;  // for Event
};

class RigPlayer {
public:
    /// Track numbers run from 0 up to this; a higher one is a content mistake, not a reason to grow.
    static constexpr int MaxTracks = 16;

    RigPlayer() = default;
    explicit RigPlayer(std::shared_ptr<const RigData> data) { Reset(std::move(data)); }
    RigPlayer(const RigPlayer&) = delete;
    RigPlayer& operator=(const RigPlayer&) = delete;

    /// Drops every track, without notices; listeners stay.
    void Reset(std::shared_ptr<const RigData> data);
    const std::shared_ptr<const RigData>& Data() const { return _data; }

    /// Replaces what the track plays, blending from it over the rig's mix duration. A clip the rig does
    /// not have changes nothing and gives an empty playback.
    RigPlayback Play(int track, std::string_view clip, bool loop);
    RigPlayback Play(int track, const RigClip* clip, bool loop);
    /// Plays the clip once the track's last clip completes (a loop: the cycle in progress), after
    /// `delay` seconds more. On an idle track it starts at once, after the delay.
    RigPlayback Queue(int track, std::string_view clip, bool loop, float delay = 0);
    /// Ends the track's clips at once; the tracks below show through.
    void Clear(int track);
    void ClearAll();
    /// The track's current clip, or an empty playback.
    RigPlayback Current(int track) const;
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

    /// Advances every track by `seconds` of game time, then tells the listeners what happened. Listeners
    /// may play and clear clips; those changes take effect from the next update.
    void Update(float seconds);
    /// Lays the tracks over the pose, from track 0 up, on top of the pose's base (see RigPose::ResetToBase).
    void Apply(RigPose& pose);

    float timeScale = 1;
    RigListeners<const RigNotice&> notices;

private:
    struct Track {
        std::shared_ptr<RigPlayEntry> current;
        std::vector<std::shared_ptr<RigPlayEntry>> queue;
    };
    Track* TrackFor(int track);
    std::shared_ptr<RigPlayEntry> MakeEntry(int track, const RigClip* clip, bool loop);
    void End(const std::shared_ptr<RigPlayEntry>& entry);
    void StepTrack(int track, float seconds);
    float StepCurrent(Track& track, float seconds);
    void StartNext(Track& track);
    void FireEvents(const std::shared_ptr<RigPlayEntry>& entry, float from, float to, bool includeEnd);
    void Notify(RigNotice::Kind kind, const std::shared_ptr<RigPlayEntry>& entry,
                const RigEvent* event = nullptr);
    void SaveBelow(const RigPose& pose);
    void BlendFromBelow(RigPose& pose, float weight);

    std::shared_ptr<const RigData> _data;
    std::vector<Track> _tracks;
    static constexpr size_t kUsualNotices = 16, kUsualEntries = 8;
    std::vector<std::shared_ptr<RigPlayEntry>> _entries;  // every record made, for reuse
    std::vector<RigNotice> _pending;
    struct BoneValues {
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    std::vector<BoneValues> _belowBones;
    std::vector<Color> _belowColors;
    bool _dispatching = false;
};
