#pragma once
// When the render system gives back the textures left undrawn: some seconds and drawn frames after
// each change of the open scenes, and a few drawn frames after a screen has come to cover the scenes
// being left. Each change has its own release, so that levels switched one after another do not keep
// every level's art until the switching stops. Frames are Texture::DrawnFrames() counts.
#include <cstdint>
#include <vector>

class ReleaseSchedule {
public:
    ReleaseSchedule(double seconds, uint64_t frames, uint64_t coverFrames);

    /// The open scenes changed; what is drawn from drawn frame `frame` on is still in use.
    void Changed(uint64_t frame, double time);
    /// A screen covers the whole picture from drawn frame `frame` on, over scenes whose objects no
    /// longer draw: what it and the scenes coming in draw from then on is still in use.
    void Covered(uint64_t frame);
    /// At the end of drawn frame `frame` at `time`: a frame to release what was undrawn since, or 0
    /// when none is due. Call it again until it gives 0; each due release is given once.
    uint64_t Due(uint64_t frame, double time);
    /// Releases waiting.
    size_t Waiting() const { return _changes.size() + (_coverFrom ? 1 : 0); }

private:
    struct Change {
        uint64_t frame;
        double time;
    };
    // Changes come seconds apart in play; a burst of them (a scene added and removed in a few
    // frames) folds into its last, so the list keeps its room and a change allocates nothing.
    static constexpr size_t kMostWaiting = 8;
    double _seconds;
    uint64_t _frames, _coverFrames;
    std::vector<Change> _changes;  // oldest first
    uint64_t _coverFrom = 0;       // 0 when no cover is waiting
};
