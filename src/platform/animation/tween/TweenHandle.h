#pragma once
// A checked handle to a running tween or sequence. It reads as inactive once the tween has ended or
// been killed, and every call on it then does nothing. Settings return the handle, so they chain:
//   Tween(glow).Fade(1, blinkTime).Ease(Ease::InOutSine).Loop(Loop::Yoyo);
// Set a tween up before adding it to a sequence; a tween inside a sequence is played, paused and
// killed through the sequence.
#include <cstdint>
#include <string_view>

#include "platform/animation/tween/TweenNode.h"

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& Ease(::Ease ease, float amount = 0, float period = 0);
    TweenHandle& Ease(EaseCurve curve);
    /// Repeats without end.
    TweenHandle& Loop(::Loop kind);
    /// Plays `count` times in all; -1 repeats without end.
    TweenHandle& Loop(int count, ::Loop kind = ::Loop::Restart);
    TweenHandle& Delay(float seconds);
    /// Runs from the given value to the value the target has now; the target shows the given value
    /// at once, also while a delay runs. Set Relative before From.
    TweenHandle& From();
    /// The given end is an offset from the start value.
    TweenHandle& Relative(bool relative = true);
    /// The given duration is a speed in units per second; the length follows from the distance.
    TweenHandle& SpeedBased(bool speedBased = true);
    TweenHandle& Snap(bool snap = true);
    TweenHandle& IgnoreTimeScale(bool ignore = true);
    /// Plays faster (above 1) or slower than the clock it follows.
    TweenHandle& TimeScale(float scale);
    TweenHandle& Id(uint64_t id);
    TweenHandle& Id(std::string_view id);
    /// The tween also dies, without callbacks, once `owner` is gone.
    TweenHandle& Owner(TweenTarget owner);

    TweenHandle& OnStart(TweenCallback callback);
    TweenHandle& OnUpdate(TweenCallback callback);
    /// After each loop, the last one included.
    TweenHandle& OnStepComplete(TweenCallback callback);
    TweenHandle& OnComplete(TweenCallback callback);
    /// When the tween ends for any reason but the loss of its target or owner, completion included.
    TweenHandle& OnKill(TweenCallback callback);

    /// With `complete`, jumps to the end first (not for endless tweens, which stay where they are).
    void Kill(bool complete = false);
    /// Jumps to the end and finishes; an endless tween ignores it.
    void Complete();
    void Pause();
    void Play();
    /// Back to the start value and playing; the start value is not taken again.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played, delay included.
    float Elapsed() const;
    /// Seconds of one loop.
    float Duration() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenSystem;
    friend class Sequence;
    TweenHandle(uint32_t slot, uint64_t serial) : _slot(slot), _serial(serial) {}
    /// The live tween, or null.
    TweenNode* Node() const;
    /// The live tween after a settings change has been taken into account.
    template <class Change>
    TweenHandle& Set(Change change);

    uint32_t _slot = 0;
    uint64_t _serial = 0;
};
