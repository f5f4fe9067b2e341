#pragma once
// An authored sequence: content/timelines/<path>.yaml (format in docs/formats/timeline.md). Shared by
// every player of it; what a track moves is the player's business.
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Enum.h"
#include "platform/Resources.h"
#include "platform/animation/timeline/TimedCall.h"
#include "platform/animation/timeline/TransformCurve.h"

ENUM(TimelineTrackKind, Camera, Activation, Animation, Sound, Signal)

/// A span of a track. Which fields count depends on the track: a camera shot names `camera`, an
/// animation span may start a rig `clip`, a sound plays `audio` and tells listeners its `sound` name.
struct TimelineClip {
    static void Describe(Type<TimelineClip>& type) {
        type.FIELD(start).FIELD(end).FIELD(camera).FIELD(clip).FIELD(loop).FIELD(sound).FIELD(audio).FIELD(
            volume);
    }
    float start = 0;  // seconds
    float end = 0;    // seconds; a sound or a rig clip only starts at `start`
    std::string camera;
    std::string clip;
    bool loop = false;
    std::string sound;           // a name for the game's sound players, which listen to the player
    AudioClip* audio = nullptr;  // played once on the target's audio source
    float volume = 1;
};

struct TimelineTrack {
    static void Describe(Type<TimelineTrack>& type) {
        type.FIELD(name).FIELD(kind).FIELD(target).FIELD(clips).FIELD(moves).FIELD(signals);
    }
    std::string name;  // bindings go by it
    TimelineTrackKind kind = TimelineTrackKind::Activation;
    std::string target;  // path below the player's object, when nothing is bound to the name
    std::vector<TimelineClip> clips;
    TransformCurve moves;  // an animation track's keys; its own target is not used
    std::vector<TimedCall> signals;
};

class Timeline : public Asset {
public:
    static void Describe(Type<Timeline>& type) { type.FIELD(duration).FIELD(tracks); }

    float duration = 0;  // seconds; the end of the last span, key or signal unless given longer
    std::vector<TimelineTrack> tracks;

    /// Index of the track of that name, or -1.
    int FindTrack(std::string_view trackName) const;
    /// Checks spans, keys and calls, naming the node where each mistake was written, and works out
    /// the duration. Throws ContentError at the first mistake.
    void Finish(const DataNode& source);
};

/// Registers the asset kind "Timeline", the timeline and animator components and their checks.
void RegisterTimelineTypes();
