#include "platform/animation/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/animation/tween/TweenSystem.h"
#include "platform/scene/RecycledBlocks.h"

namespace {
// A frame that jumps over more loops than this shows and raises only the last ones.
constexpr int64_t MaxLoopsPerUpdate = 1000;
}  // namespace

void* TweenNode::operator new(std::size_t size) { return SharedRecycledBlocks().Take(size); }

void TweenNode::operator delete(void* block, std::size_t size) noexcept {
    SharedRecycledBlocks().Give(block, size);
}

TweenNode::TweenNode(TweenSystem& system) : _system(system) {
    ignoreTimeScale = system.IgnoreTimeScaleByDefault();
}

double TweenNode::Total() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(std::max(duration, 0.0f)) * static_cast<double>(LoopCount());
}

float TweenNode::Eased(float u) const {
    return easeCurve ? easeCurve(u) : Easing::Evaluate(ease, u, easeAmount, easePeriod);
}

bool TweenNode::Raise(TweenCallback& slot, uint32_t version) {
    if (slot) {
        // Moved out while it runs, so that the callback may replace itself without pulling the
        // function from under its own feet; nodes are freed only after every callback has returned.
        TweenCallback call = std::move(slot);
        try {
            call();
        } catch (const std::exception& e) {
            // As with every callback of the frame: logged, and the game goes on.
            Log::Fault(Where(), fmt::format("{} in a tween callback", e.what()));
        }
        if (!slot) slot = std::move(call);
    }
    return Current(version);
}

void TweenNode::SetTime(double t) {
    const uint32_t version = ++_version;
    t = std::clamp(t, 0.0, Total());
    _position = t;
    if (t < delay) {
        // Only a sequence moves a tween back into its delay: show the start again.
        if (_begun) {
            Render(0, 0);
            _lastLoop = 0;
            _completed = false;
        }
        return;
    }
    if (!_begun) {
        _begun = true;
        Begin();  // a speed-based tween learns its length here
        t = std::min(t, Total());
        _position = t;
    }
    if (!_startRaised) {
        _startRaised = true;
        if (!Raise(onStart, version)) return;
    }

    const double after = t - delay;
    int64_t loop = 0;
    double local = 0;
    if (duration > 0) {
        loop = static_cast<int64_t>(std::floor(after / duration));
        local = after - static_cast<double>(loop) * duration;
        if (!Endless() && loop >= LoopCount()) {
            loop = LoopCount() - 1;
            local = duration;
        }
    } else {
        loop = 0;
        local = 0;  // no length: shown at its end
    }

    if (loop > _lastLoop) {
        if (onStepComplete || IsSequence()) {
            // Each loop passed is shown to its end, so that a sequence plays its parts out.
            for (int64_t l = std::max(_lastLoop, loop - MaxLoopsPerUpdate); l < loop; ++l) {
                Render(l, duration);
                if (!Current(version)) return;
                _lastLoop = l + 1;
                if (!Raise(onStepComplete, version)) return;
            }
        }
        _lastLoop = loop;
    } else if (loop < _lastLoop) {
        for (int64_t l = _lastLoop; l > loop && l > _lastLoop - MaxLoopsPerUpdate; --l) {
            Render(l, 0);
            if (!Current(version)) return;
        }
        _lastLoop = loop;
    }

    Render(loop, local);
    if (!Current(version)) return;
    if (!Raise(onUpdate, version)) return;

    const bool done = !Endless() && t >= Total();
    if (done && !_completed) {
        _completed = true;
        if (!Raise(onStepComplete, version)) return;
        Raise(onComplete, version);
    } else if (!done) {
        _completed = false;
    }
}

void TweenNode::ApplyEarly() {
    if (!CanApplyEarly() || _begun || duration > 0 || delay > 0 || paused || _nested) return;
    _begun = true;
    Begin();
    Render(LoopCount() - 1, duration);
    _early = true;
}

void TweenNode::TakeBackEarly() {
    if (!_early) return;
    RestoreStart();
    _early = false;
    _begun = false;
}
