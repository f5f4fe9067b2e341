/*
 * Finds tracks by name and checks a timeline whose fields are already loaded. Finish walks the
 * tracks alongside the text node they came from, matching items by index, so that an error can
 * point at its own node. The same walk gathers the latest moment of the contents, below which the
 * duration can't stay.
 */
#include "platform/animation/timeline/TimelineData.h"

#include <algorithm>
#include <filesystem>

int Timeline::FindTrack(std::string_view trackName) const {
    // Of tracks with the same name, the first is found.
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].name == trackName) return static_cast<int>(i);
    return -1;
}

namespace {
// The node of list item `index` under `key` of `map`, or `map` itself where the text lacks it.
const DataNode& ItemNode(const DataNode& map, std::string_view key, size_t index) {
    const DataNode* list = map.Find(key);
    if (!list || !list->IsList() || index >= list->Items().size()) return map;
    return list->Items()[index];
}
}  // namespace

void Timeline::Finish(const DataNode& source) {
    float end = 0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const TimelineTrack& track = tracks[t];
        const DataNode& trackNode = ItemNode(source, "tracks", t);
        for (size_t c = 0; c < track.clips.size(); ++c) {
            const TimelineClip& clip = track.clips[c];
            const DataNode& at = ItemNode(trackNode, "clips", c);
            if (clip.start < 0) throw ContentError(at, "a span starts at 0 or later");
            // Only camera and activation spans must end after they start; the other kinds may
            // leave their end at 0.
            bool spans =
                track.kind == TimelineTrackKind::Camera || track.kind == TimelineTrackKind::Activation;
            if (spans && clip.end <= clip.start) throw ContentError(at, "a span ends after it starts");
            if (track.kind == TimelineTrackKind::Camera && clip.camera.empty())
                throw ContentError(at, "a camera shot names its camera");
            if (track.kind == TimelineTrackKind::Sound && clip.sound.empty() && !clip.audio)
                throw ContentError(at, "a sound span names its sound or its audio");
            // A sound at 4 with its end left at 0 still counts as 4.
            end = std::max({end, clip.start, clip.end});
        }
        if (std::string problem = track.moves.Problem(); !problem.empty())
            throw ContentError(trackNode.Find("moves") ? *trackNode.Find("moves") : trackNode, problem);
        end = std::max(end, track.moves.End());
        for (size_t s = 0; s < track.signals.size(); ++s) {
            if (std::string problem = track.signals[s].Problem(); !problem.empty())
                throw ContentError(ItemNode(trackNode, "signals", s), problem);
            end = std::max(end, track.signals[s].time);
        }
    }
    // Contents reaching 12 raise a duration of 10 to 12, while 15 stays 15 and leaves a pause at
    // the end.
    duration = std::max(duration, end);
}
