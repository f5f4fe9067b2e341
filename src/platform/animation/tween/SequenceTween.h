#pragma once
// A timeline of tweens, pauses and calls. Its parts take their start values when the timeline
// reaches them; going back (a yoyo, a restart) shows their start values again.
#include <vector>

#include "platform/animation/tween/TweenNode.h"

class SequenceTween final : public TweenNode {
public:
    explicit SequenceTween(TweenSystem& system);

    /// Puts `tween` on the timeline at `time` seconds; the sequence owns it from now on.
    void Place(double time, TweenNode& tween);
    void PlaceCall(double time, TweenCallback call);
    void AddPause(double seconds) { _end += std::max(seconds, 0.0); }
    /// Where the next appended part goes: the end of everything so far.
    double End() const { return _end; }
    /// Where the last appended or inserted tween starts, for joining.
    double LastStart() const { return _lastStart; }

    bool IsSequence() const override { return true; }
    bool Drives(uint64_t key) const override;
    bool Alive() const override;
    void Prepare() override;
    void ForEachChild(const std::function<void(TweenNode&)>& visit) override;
    std::string Where() const override;

protected:
    void Begin() override {}
    void Render(int64_t loop, double local) override;

private:
    struct Part {
        double time = 0;
        TweenNode* tween = nullptr;  // or else a call
        TweenCallback call;
    };
    void MoveTo(double x);
    void Rewind();

    std::vector<Part> _parts;  // by time, then in the order they were added
    double _end = 0;
    double _lastStart = 0;
    double _shown = 0;  // timeline seconds last shown
    int64_t _shownLoop = -1;
    bool _freshPass = true;  // calls right at the start of a pass are raised too
};
